/*
 * Tells a template's two control lines from its text; a line under eight characters is always
 * text.
 */
#include "printing/template_line.hpp"

namespace tov {

TemplateLine templateLineKind(std::string_view line) {
    const std::string_view head = line.substr(0, 8);
    if (head == "END FILE") return TemplateLine::EndOfFile;
    if (head == "END PAGE") return TemplateLine::EndOfPage;
    return TemplateLine::Text;
}

}  // namespace tov
