// The captain's terminal through ncursesw: paints the screen model, reads the
// keyboard, and gives the terminal back as it was however the game ends.
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnvol::platform {

// ---------------------------------------------------------------------------
// Keys

namespace {

struct ExtendedKey {
    int ncursesKey;
    ScanCode scanCode;
};

// The keypad's corner keys (A1, A3, C1, C3) and the Find and Select keys that
// some terminals send for Home and End count as those keys.
constexpr ExtendedKey extendedKeys[] = {
    {KEY_HOME, ScanCode::Home}, {KEY_A1, ScanCode::Home}, {KEY_FIND, ScanCode::Home}, {KEY_UP, ScanCode::Up},
    {KEY_PPAGE, ScanCode::PageUp}, {KEY_A3, ScanCode::PageUp}, {KEY_LEFT, ScanCode::Left},
    {KEY_RIGHT, ScanCode::Right}, {KEY_END, ScanCode::End}, {KEY_C1, ScanCode::End},
    {KEY_SELECT, ScanCode::End}, {KEY_DOWN, ScanCode::Down}, {KEY_NPAGE, ScanCode::PageDown},
    {KEY_C3, ScanCode::PageDown}, {KEY_IC, ScanCode::Insert}, {KEY_DC, ScanCode::Delete},
    {KEY_BTAB, ScanCode::ShiftTab},
};
constexpr int functionKeyCount = 10;

}  // namespace

std::optional<KeyPress> translateFunctionKey(int ncursesKey) {
    if (ncursesKey == KEY_ENTER) return KeyPress::character(KeyChar::Enter);
    if (ncursesKey == KEY_BACKSPACE) return KeyPress::character(KeyChar::Backspace);
    if (ncursesKey >= KEY_F(1) && ncursesKey <= KEY_F(functionKeyCount)) {
        return KeyPress::extended(static_cast<ScanCode>(keyCode(ScanCode::F1) + ncursesKey - KEY_F(1)));
    }
    for (const auto& key : extendedKeys) {
        if (key.ncursesKey == ncursesKey) return KeyPress::extended(key.scanCode);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// ncurses

namespace {

// The ncurses screen on the terminal: the alternate screen, raw keys (so that
// Ctrl-C arrives as a key), no echo, function keys decoded.
class CursesSession {
public:
    CursesSession() : screen_(newterm(nullptr, stdout, stdin)) {
        if (screen_ == nullptr) {
            const char* type = std::getenv("TERM");
            throw NotATerminal(std::string("cannot drive this terminal (TERM=") + (type ? type : "") +
                               " is unknown); play with --screen=stream");
        }
        set_term(screen_);
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        set_escdelay(25);
        curs_set(1);
    }
    ~CursesSession() {
        endwin();
        delscreen(screen_);
    }
    CursesSession(const CursesSession&) = delete;
    CursesSession& operator=(const CursesSession&) = delete;

private:
    SCREEN* screen_;
};

// A terminfo string as bytes, without its padding marks ("$<5>").
void appendCapability(std::string& out, const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
    for (std::string_view rest{value}; !rest.empty();) {
        const auto end = rest.find('>');
        if (rest.starts_with("$<") && end != std::string_view::npos) {
            rest.remove_prefix(end + 1);
        } else {
            out += rest.front();
            rest.remove_prefix(1);
        }
    }
}

// What ncurses sends on the way out: plain attributes, the cursor shown, the
// keypad and the main screen back.
std::string exitSequences() {
    std::string bytes;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(bytes, name);
    return bytes;
}

struct Look {
    short colour;
    attr_t withColour;
    attr_t withoutColour;
};

using Looks = std::array<Look, 5>;

// By Rendition: Direct, BrightGreen, White, BrightBlue, BlinkWhite. Without
// colours the console renditions are bold, so that the highlighted item
// stands out from the plain direct text.
constexpr Looks gameLooks = {{
    {COLOR_BLUE, A_NORMAL, A_NORMAL}, {COLOR_GREEN, A_BOLD, A_BOLD},          {COLOR_WHITE, A_NORMAL, A_BOLD},
    {COLOR_BLUE, A_BOLD, A_BOLD},     {COLOR_WHITE, A_BLINK, A_BOLD | A_BLINK},
}};

// The high-contrast scheme: every colour at least 7:1 against black (by the
// standard palette of 256 colours: grey 252 13.6:1, green 46 15.3:1, white
// 231 21:1, sky blue 117 13.2:1), where blue becomes sky blue; the
// highlighted item is also in reverse video.
constexpr Looks highLooks256 = {{
    {252, A_NORMAL, A_NORMAL}, {46, A_NORMAL, A_BOLD}, {231, A_NORMAL, A_BOLD},
    {117, A_NORMAL, A_BOLD},   {231, A_BLINK, A_BOLD | A_BLINK},
}};
// The bright colours of terminals with 16, and with 8 colours and bold.
constexpr short brightOffset = 8;
constexpr Looks highLooks16 = {{
    {COLOR_WHITE, A_NORMAL, A_NORMAL},
    {COLOR_GREEN + brightOffset, A_NORMAL, A_BOLD},
    {COLOR_WHITE + brightOffset, A_NORMAL, A_BOLD},
    {COLOR_CYAN + brightOffset, A_NORMAL, A_BOLD},
    {COLOR_WHITE + brightOffset, A_BLINK, A_BOLD | A_BLINK},
}};
constexpr Looks highLooks8 = {{
    {COLOR_WHITE, A_NORMAL, A_NORMAL}, {COLOR_GREEN, A_BOLD, A_BOLD},          {COLOR_WHITE, A_BOLD, A_BOLD},
    {COLOR_CYAN, A_BOLD, A_BOLD},      {COLOR_WHITE, A_BOLD | A_BLINK, A_BOLD | A_BLINK},
}};

const Looks& looksFor(ColourScheme scheme, int colours) {
    if (scheme == ColourScheme::Game) return gameLooks;
    if (colours >= 256) return highLooks256;
    return colours >= 16 ? highLooks16 : highLooks8;
}

// Direct text is colour pair 0, the colours ncurses returns to after every
// refresh, so that painting it needs no colour change.
short pairOf(Rendition rendition) { return static_cast<short>(rendition); }

// The character shown for each code page 437 byte; '?' where this locale
// cannot show it.
std::array<wchar_t, 256> makeGlyphs() {
    std::array<wchar_t, 256> glyphs{};
    for (int byte = 0; byte < 256; ++byte) {
        const auto character = static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
        glyphs[byte] = ::wcwidth(character) == 1 ? character : L'?';
    }
    return glyphs;
}

std::vector<std::string> wrapWords(std::string_view text, int width) {
    std::vector<std::string> lines(1);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::size_t needed = lines.back().empty() ? word.size() : lines.back().size() + 1 + word.size();
        if (!lines.back().empty() && needed > static_cast<std::size_t>(width)) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        start = end + 1;
    }
    return lines;
}

struct WindowSize {
    int rows;
    int columns;
};

WindowSize windowSize() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return {LINES, COLS};
    return {size.ws_row, size.ws_col};
}

using Cells = std::array<std::array<Cell, Screen::columnCount>, Screen::rowCount>;

// ---------------------------------------------------------------------------
// The terminal

// ncurses sets the input modes. stderr would land on the game screen, so
// while the game runs it goes to /dev/null wherever it leads.
constexpr TerminalKeeping cursesKeeping{
    .rawInput = false, .stderrAlwaysSilenced = true, .windowChangesWatched = true};

class CursesTerminal final : public Terminal {
public:
    explicit CursesTerminal(ColourScheme scheme);
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void present(const Screen& screen) override;
    void bell() override { beep(); }

private:
    std::optional<KeyPress> takeKey() override;
    bool awaitInput(int timeoutMs) override;

    void setUpColours();
    [[nodiscard]] const Look& lookOf(Rendition rendition) const { return (*looks_)[static_cast<int>(rendition)]; }
    void remember(const Screen& screen);
    void paint();
    void paintCell(int row, int column, const Cell& cell);
    void placeCursor();
    void adaptToWindow();
    void showSizeNotice(WindowSize size);
    void repaintAll();
    void seeToWindowChange();
    void seeToSignals();

    std::optional<TerminalGuard> guard_;
    std::optional<CursesSession> session_;
    const ColourScheme scheme_;
    const Looks* looks_ = &gameLooks;
    bool colour_ = false;
    std::array<wchar_t, 256> glyphs_{};

    Cells wanted_{};
    int wantedRow_ = 1;
    int wantedColumn_ = 1;
    bool wantedCursorVisible_ = true;
    bool presented_ = false;
    std::uint64_t presentedGeneration_ = 0;

    Cells shown_{};
    bool shownValid_ = false;
    int cursorShown_ = -1;
    bool tooSmall_ = false;
};

// The guard comes before ncurses starts, so that ncurses keeps its own signal
// handlers out; the exit sequences are known once ncurses has read the
// terminal's description.
CursesTerminal::CursesTerminal(ColourScheme scheme) : scheme_(scheme) {
    guard_.emplace("", cursesKeeping);
    session_.emplace();
    guard_->setFarewell(exitSequences());
    glyphs_ = makeGlyphs();
    setUpColours();
    adaptToWindow();
}

// endwin leaves the screen itself; the guard puts back the rest.
CursesTerminal::~CursesTerminal() {
    guard_->setFarewell({});
    session_.reset();
    guard_.reset();
    if (colour_) return;
    std::fputs(scheme_ == ColourScheme::High
                   ? "quarnvol: this terminal shows no colours; highlighted items were shown in reverse video\n"
                   : "quarnvol: this terminal shows no colours; highlighted items were shown in bold\n",
               stderr);
}

void CursesTerminal::setUpColours() {
    colour_ = has_colors() && start_color() == OK;
    if (!colour_) return;
    looks_ = &looksFor(scheme_, COLORS);
    assume_default_colors(lookOf(Rendition::Direct).colour, COLOR_BLACK);
    for (int r = 1; r < static_cast<int>(looks_->size()); ++r) {
        const auto rendition = static_cast<Rendition>(r);
        init_pair(pairOf(rendition), lookOf(rendition).colour, COLOR_BLACK);
    }
}

// Painting ------------------------------------------------------------------

void CursesTerminal::present(const Screen& screen) {
    seeToWindowChange();
    if (presented_ && screen.generation() == presentedGeneration_) return;
    remember(screen);
    if (!tooSmall_) paint();
}

void CursesTerminal::remember(const Screen& screen) {
    for (int r = 0; r < Screen::rowCount; ++r) {
        for (int c = 0; c < Screen::columnCount; ++c) wanted_[r][c] = screen.at(r + 1, c + 1);
    }
    wantedRow_ = screen.cursorRow();
    wantedColumn_ = screen.cursorColumn();
    wantedCursorVisible_ = screen.cursorVisible();
    presentedGeneration_ = screen.generation();
    presented_ = true;
}

// Only the cells that differ from what the terminal shows are sent.
void CursesTerminal::paint() {
    for (int r = 0; r < Screen::rowCount; ++r) {
        for (int c = 0; c < Screen::columnCount; ++c) {
            const Cell& cell = wanted_[r][c];
            if (shownValid_ && shown_[r][c] == cell) continue;
            paintCell(r, c, cell);
            shown_[r][c] = cell;
        }
    }
    shownValid_ = true;
    placeCursor();
    refresh();
}

void CursesTerminal::paintCell(int row, int column, const Cell& cell) {
    const Look& look = lookOf(cell.rendition);
    const wchar_t text[] = {glyphs_[cell.ch], L'\0'};
    attr_t attributes = colour_ ? look.withColour : look.withoutColour;
    if (cell.highlighted && scheme_ == ColourScheme::High) attributes |= A_REVERSE;
    cchar_t shown{};
    setcchar(&shown, text, attributes, colour_ ? pairOf(cell.rendition) : 0, nullptr);
    mvadd_wch(row, column, &shown);
}

// Screen readers and braille displays follow the terminal's own cursor, so it
// stands where the game's cursor stands.
void CursesTerminal::placeCursor() {
    const int visibility = wantedCursorVisible_ ? 1 : 0;
    if (visibility != cursorShown_) {
        curs_set(visibility);
        cursorShown_ = visibility;
    }
    move(wantedRow_ - 1, wantedColumn_ - 1);
}

void CursesTerminal::adaptToWindow() {
    const WindowSize size = windowSize();
    resizeterm(size.rows, size.columns);
    tooSmall_ = size.rows < Screen::rowCount || size.columns < Screen::columnCount;
    if (tooSmall_) {
        showSizeNotice(size);
    } else {
        repaintAll();
    }
}

void CursesTerminal::showSizeNotice(WindowSize size) {
    const std::string notice = "Quarnvol needs a terminal of at least 80 x 25; this one is " +
                               std::to_string(size.columns) + " x " + std::to_string(size.rows) +
                               ". Please enlarge the window.";
    erase();
    shownValid_ = false;
    const auto lines = wrapWords(notice, size.columns);
    attrset(colour_ ? COLOR_PAIR(pairOf(Rendition::White)) : A_NORMAL);
    for (int r = 0; r < static_cast<int>(lines.size()) && r < size.rows; ++r) mvaddstr(r, 0, lines[r].c_str());
    attrset(A_NORMAL);
    refresh();
}

void CursesTerminal::repaintAll() {
    clear();
    shownValid_ = false;
    if (presented_) {
        paint();
    } else {
        refresh();
    }
}

// Keys ------------------------------------------------------------------------

void CursesTerminal::seeToWindowChange() {
    if (guard_->takeWindowChange()) adaptToWindow();
}

void CursesTerminal::seeToSignals() {
    if (const int signal = guard_->stopSignal(); signal != 0) throw InputClosed(128 + signal);
    seeToWindowChange();
}

// Takes what ncurses has read or can read now, until a key means something.
// Keys typed while the window is too small are read (so Ctrl-C still ends
// the game) but go nowhere: the game is not on the screen.
std::optional<KeyPress> CursesTerminal::takeKey() {
    seeToSignals();
    for (;;) {
        wint_t code = 0;
        const int kind = get_wch(&code);
        if (kind == ERR) return std::nullopt;
        auto key = kind == KEY_CODE_YES ? translateFunctionKey(static_cast<int>(code))
                                        : translateCharacter(static_cast<char32_t>(code));
        if (key && !tooSmall_) return key;
    }
}

// Waits for bytes from the terminal or a signal. A hang-up or the end of the
// input ends the game at once instead of reading a dead terminal forever.
bool CursesTerminal::awaitInput(int timeoutMs) {
    const short input = sleepUntilInput(*guard_, timeoutMs);
    seeToSignals();
    if (input == 0) return false;
    if ((input & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw InputClosed();
    int bytes = 0;
    if (::ioctl(STDIN_FILENO, FIONREAD, &bytes) == 0 && bytes == 0) throw InputClosed();
    return true;
}

}  // namespace

std::unique_ptr<Terminal> Terminal::open(ColourScheme scheme) {
    requireTerminal();
    std::setlocale(LC_ALL, "");
    return std::make_unique<CursesTerminal>(scheme);
}

}  // namespace quarnvol::platform
