// The tune and the music-macro player that sounds it.
#include "console/music.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/letters.h"

namespace quarnvol {

const std::array<std::string_view, 68> musicPhrases = {
    "",
    "MFMST200O2G8B-8B8", "O3C8C8", "C8O2B-8G8", "G8B-8B8O3", "C8C8C8O2",
    "B-8G8G8B-8", "B8O3C8", "C8C8O2", "B-8G8G8", "B-8B8",
    "O3C8C8C8", "O2B-8G8G8", "B-8B8O3C8", "C8C8O2B-8", "G8G8B-8B8",
    "o3c8c8c8", "o2b-8g8o3", "c8e-8e8f8", "f8f8e-8c8", "c8e-8e8O3",
    "F8F8F8E-8", "C8O2D8B-8", "B8O3C8C8", "C8O2B-8G8", "G8B-8B8O3",
    "C8C8C8O2", "B-8G8O3C8", "D8F8G8G8", "G8F8D8D8", "G8G8O3F8",
    "F8F8E-8C8", "O2G8B-8B8", "O3C8C8C8", "O2B-8G8G8", "O3C8O2B-8",
    "O3C8C8C8", "MLC8C8MFMST200O2G8", "B-8B8O3C8", "C8C8O2B-8", "G8G8B-8B8",
    "O3C8C8C8", "O2B-8G8G8", "B-8B8O3C8", "C8C8O2B-8", "G8G8B-8B8",
    "O3C8C8C8", "O2B-8G8O3", "C8E-8E8F8", "F8F8E-8C8", "C8E-8E8O3",
    "F8F8F8E-8", "C8O2G8B-8", "B8O3C8C8", "C8O2B-8G8", "G8B-8B8O3",
    "C8C8C8O2", "B-8G8O3E8", "F8G8G8G8", "F8D8D8G8", "G8O3F8F8",
    "F8E-8C8O2", "G8B-8B8O3", "C8C8C8O2", "B-8G8G8O3", "C8O2B-8O3",
    "C16P16O2B-8", "G8MLO3C1mfmst200",
};

namespace {

constexpr int semitonesPerOctave = 12;
constexpr int topOctave = 6;
constexpr std::array<double, semitonesPerOctave> octaveSixHertz = {
    4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};
// A..G as semitones above C.
constexpr std::array<int, 7> letterSemitone = {9, 11, 0, 2, 4, 5, 7};
// Digits beyond this only make a number more out of range.
constexpr int numberCeiling = 1'000'000;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// Walks a phrase one command at a time; letters come back upper-cased.
class PhraseReader {
public:
    explicit PhraseReader(std::string_view text) : text_(text) {}

    [[nodiscard]] bool done() const { return at_ >= text_.size(); }

    char next() { return upperAtoZ(text_[at_++]); }

    // Takes the next character if it is `wanted` (in either case).
    bool accept(char wanted) {
        if (done() || upperAtoZ(text_[at_]) != wanted) return false;
        ++at_;
        return true;
    }

    // The digits that follow, if any.
    std::optional<int> number() {
        if (done() || !isDigit(text_[at_])) return std::nullopt;
        int value = 0;
        while (!done() && isDigit(text_[at_])) {
            value = std::min(value * 10 + (text_[at_++] - '0'), numberCeiling);
        }
        return value;
    }

    int dots() {
        int count = 0;
        while (accept('.')) ++count;
        return count;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The player's settings, carried from one phrase to the next.
struct Settings {
    int& tempo;
    int& octave;
    int& length;
    MusicPlayer::Articulation& articulation;
};

// Sounds one phrase. A command with a bad or missing number is skipped,
// and so is any character that starts no command.
class PhraseInterpreter {
public:
    PhraseInterpreter(std::string_view phrase, Settings settings, platform::Speaker& speaker)
        : reader_(phrase), s_(settings), speaker_(speaker) {}

    // The seconds of sound queued.
    double run() {
        while (!reader_.done()) command(reader_.next());
        return seconds_;
    }

private:
    void command(char c) {
        switch (c) {
            case 'M': mode(); break;
            case 'T': set(s_.tempo, 32, 255); break;
            case 'O': set(s_.octave, 0, topOctave); break;
            case 'L': set(s_.length, 1, 64); break;
            case '<': s_.octave = std::max(0, s_.octave - 1); break;
            case '>': s_.octave = std::min(topOctave, s_.octave + 1); break;
            case 'N': noteNumber(); break;
            case 'P': pause(); break;
            default:
                if (c >= 'A' && c <= 'G') note(c);
                break;
        }
    }

    void set(int& setting, int low, int high) {
        const auto value = reader_.number();
        if (value && inRange(*value, low, high)) setting = *value;
    }

    // MF and MB change nothing here: whether the game waits for a phrase to
    // be heard is the console's choice, not the phrase's.
    void mode() {
        if (reader_.accept('F') || reader_.accept('B')) return;
        if (reader_.accept('N')) s_.articulation = MusicPlayer::Articulation::Normal;
        else if (reader_.accept('L')) s_.articulation = MusicPlayer::Articulation::Legato;
        else if (reader_.accept('S')) s_.articulation = MusicPlayer::Articulation::Staccato;
    }

    void note(char letter) {
        int semitone = letterSemitone[letter - 'A'];
        if (reader_.accept('#') || reader_.accept('+')) ++semitone;
        else if (reader_.accept('-')) --semitone;
        int length = s_.length;
        if (const auto given = reader_.number()) {
            if (!inRange(*given, 1, 64)) {
                reader_.dots();
                return;
            }
            length = *given;
        }
        sound(noteFrequency(s_.octave, semitone), seconds(length, reader_.dots()));
    }

    // N 1 is C of octave 0, N 84 is B of octave 6; N 0 is a rest.
    void noteNumber() {
        const auto number = reader_.number();
        const int dots = reader_.dots();
        if (!number || !inRange(*number, 0, 84)) return;
        const double length = seconds(s_.length, dots);
        if (*number == 0) {
            rest(length);
            return;
        }
        const int n = *number - 1;
        sound(noteFrequency(n / semitonesPerOctave, n % semitonesPerOctave), length);
    }

    void pause() {
        const auto length = reader_.number();
        const int dots = reader_.dots();
        if (length && inRange(*length, 1, 64)) rest(seconds(*length, dots));
    }

    [[nodiscard]] double seconds(int length, int dots) const {
        return 240.0 / (s_.tempo * length) * std::pow(1.5, dots);
    }

    // Normal notes sound seven eighths of their length, staccato three
    // quarters, legato all of it; the rest of the length is silent.
    void sound(int hertz, double length) {
        double silentPart = 1.0 / 8;
        if (s_.articulation == MusicPlayer::Articulation::Staccato) silentPart = 1.0 / 4;
        if (s_.articulation == MusicPlayer::Articulation::Legato) silentPart = 0;
        speaker_.tone(hertz, length * (1 - silentPart));
        seconds_ += length * (1 - silentPart);
        if (silentPart > 0) rest(length * silentPart);
    }

    void rest(double length) {
        speaker_.rest(length);
        seconds_ += length;
    }

    PhraseReader reader_;
    Settings s_;
    platform::Speaker& speaker_;
    double seconds_ = 0;
};

}  // namespace

int noteFrequency(int octave, int semitone) {
    const int octaveShift = semitone >= 0 ? semitone / semitonesPerOctave
                                          : -((semitonesPerOctave - 1 - semitone) / semitonesPerOctave);
    const int inOctave = semitone - octaveShift * semitonesPerOctave;
    const double hertz = std::ldexp(octaveSixHertz[inOctave], octave + octaveShift - topOctave);
    return static_cast<int>(std::floor(hertz + 0.5));
}

double MusicPlayer::play(std::string_view phrase, platform::Speaker& speaker) {
    return PhraseInterpreter(phrase, Settings{tempo_, octave_, length_, articulation_}, speaker).run();
}

}  // namespace quarnvol
