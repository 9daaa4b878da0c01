#include <cstdio>

int main() {
    std::puts("tovdata: not built yet");
    return 1;
}
