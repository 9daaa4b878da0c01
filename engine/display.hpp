#pragma once

#include <string_view>

#include "engine/engine.hpp"

namespace tov {

// Output routines of the page display. Each selects the palette entry it needs and selects
// normalColour again when it ends, unless stated otherwise.
void setColour(Engine& e, int paletteEntry);
void locate(Engine& e, int row, int column);
void print(Engine& e, std::string_view text);       // at the cursor, without a line end
void printLine(Engine& e, std::string_view text);   // then a line end
// At most `width` characters of the text: an answer never runs past its field (or row 1).
void printCut(Engine& e, std::string_view text, int width);

void paintPage(Engine& e);
void drawBanner(Engine& e);
void showCheckingIndicator(Engine& e);
void eraseCheckingIndicator(Engine& e);
void drawBrackets(Engine& e);                 // "[", fieldLen blanks, "]" in the colour in force
void clearMessageLine(Engine& e);
void placeCursorAfterMessage(Engine& e);      // one blank after the text of the message line
void showMessage(Engine& e);                  // message messageNo
void showMessage(Engine& e, int messageNumber);
void showComposedMessage(Engine& e);          // the slot last computed (0: a composed text)
void showComposedMessage(Engine& e, std::string_view text);   // puts text in slot 0 and shows it
void clearEditLine(Engine& e);
void clearTypingAndShowMessage(Engine& e);
void clearTypingAndShowMessage(Engine& e, int messageNumber);
void showFieldPrompt(Engine& e);
void redrawField(Engine& e);
void showPageAnswers(Engine& e);              // leaves fieldColour selected

}  // namespace tov
