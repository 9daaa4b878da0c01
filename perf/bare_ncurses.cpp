// The anchor for the start-up, idle and memory figures: the least a curses program does on the
// same terminal. It starts curses, paints one line, waits for a key without polling and ends.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_CTYPE, "");
    initscr();
    raw();
    noecho();
    mvaddstr(12, 30, "BARE NCURSES READY");
    refresh();
    getch();   // blocks in read(2): no tick
    endwin();
    return 0;
}
