// The message line: the crew's message, spoken or as repeat information, on
// row 16 or row 25.
#include <string>

#include "console/channels.h"

namespace quarnvol {

void Channels::speakMessage(std::string message, MessageRow row) {
    settings_.message = std::move(message);
    messageRow_ = row;
    writeMessageLine(settings_.message, Channel::Spoken);
}

void Channels::showMessage(std::string message, MessageRow row) {
    settings_.message = std::move(message);
    messageRow_ = row;
    writeMessageLine(settings_.message, Channel::Status);
}

void Channels::repeatMessage() { writeMessageLine(settings_.message, Channel::Spoken); }

// Each message the crew says is an utterance of its own.
void Channels::writeMessageLine(std::string_view message, Channel channel) {
    endUtterance();
    clearMessageLine();
    writeAtWords(" " + std::string(message), channel);
}

// The message row blanked, the cursor at its start.
void Channels::clearMessageLine() {
    const int row = static_cast<int>(messageRow_);
    moveCursor(row, 1);
    writeDirect(std::string(78, ' '));
    moveCursor(row, 1);
}

// Breaks the rows of a long text at a blank, not inside a word. The rest of
// a broken row is filled with blanks, heard (where the text is heard) as the
// one space between the words.
void Channels::writeAtWords(std::string_view text, Channel channel) {
    for (;;) {
        const auto room = static_cast<std::size_t>(platform::Screen::columnCount - screen_.cursorColumn() + 1);
        const std::size_t blank = text.size() > room ? text.rfind(' ', room - 1) : std::string_view::npos;
        if (blank == std::string_view::npos || blank == 0) {
            write(text, channel);
            return;
        }
        write(std::string(text.substr(0, blank)) + std::string(room - blank, ' '), channel);
        text.remove_prefix(blank + 1);
    }
}

// Seen on the message line, never spoken by the game's voice; the cursor
// goes back where the screen had it.
void Channels::showNotice(std::string_view notice) {
    endUtterance();
    const Place cursor{screen_.cursorRow(), screen_.cursorColumn()};
    clearMessageLine();
    writeDirect((" " + std::string(notice)).substr(0, 78));
    speech_.showNotice(" " + std::string(notice));
    moveCursor(cursor.row, cursor.column);
}

}  // namespace quarnvol
