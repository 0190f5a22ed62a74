/*
 * Splits the bytes a terminal sends into keys, one from the front per call. decodeKey chooses by
 * the first byte: Esc goes to decodeEscape, which tries the given sequences before the general
 * shape of a control sequence, and the rest goes to decodeCharacter. Nothing is remembered between
 * calls, so the caller keeps the bytes, drops `used` of them and calls again; when `used` is 0 it
 * must bring more bytes or pass moreMayCome as false.
 */
#include "platform/core/key_decoder.h"

#include "platform/core/code_page.h"
#include "platform/core/typed_character.h"

namespace quarnvol::platform {

namespace {

constexpr char escape = '\x1b';

// The result points into `sequences` and lasts no longer than they do; of equal sequences the
// first wins.
const KeySequence* longestMatch(std::string_view bytes, std::span<const KeySequence> sequences) {
    const KeySequence* longest = nullptr;
    for (const KeySequence& sequence : sequences) {
        if (!bytes.starts_with(sequence.bytes)) continue;
        if (longest == nullptr || sequence.bytes.size() > longest->bytes.size()) longest = &sequence;
    }
    return longest;
}

bool beginsLongerSequence(std::string_view bytes, std::span<const KeySequence> sequences) {
    for (const KeySequence& sequence : sequences) {
        if (sequence.bytes.size() > bytes.size() && std::string_view(sequence.bytes).starts_with(bytes)) return true;
    }
    return false;
}

// CSI (Esc [ parameters... final byte) and SS3 (Esc O one byte): the length
// of the whole sequence, or nothing while it is unfinished.
std::optional<std::size_t> controlSequenceLength(std::string_view bytes) {
    if (bytes[1] == 'O') return bytes.size() >= 3 ? std::optional<std::size_t>(3) : std::nullopt;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The final byte belongs to the sequence: Esc [ 1 ; 5 C ends at index 5, so its length is
        // 6.
        if (byte >= 0x40 && byte <= 0x7E) return i + 1;
        // The byte that breaks it off is not counted and is decoded by the next call, since it may
        // be an Esc that begins a new sequence.
        if (byte < 0x20 || byte > 0x3F) return i;  // broken off: drop what came
    }
    return std::nullopt;
}

DecodedKey decodeEscape(std::string_view bytes, std::span<const KeySequence> sequences, bool moreMayCome) {
    // Waiting comes before matching, or a sequence that is also the start of a longer one would be
    // taken too early. This also holds back an Esc alone while it may still become, say, a cursor
    // key.
    if (moreMayCome && beginsLongerSequence(bytes, sequences)) return {};
    // The given sequences must come before the general rule: in Esc [ [ A the second [ already
    // counts as a final byte, so the rule would take three bytes and leave A as a typed letter.
    if (const KeySequence* match = longestMatch(bytes, sequences)) return {match->bytes.size(), match->key};
    const bool controlSequence = bytes.size() >= 2 && (bytes[1] == '[' || bytes[1] == 'O');
    // Only the Esc is used; a letter after it is decoded as a key of its own by the next call.
    if (!controlSequence) return {1, KeyPress::character(escape)};
    if (const auto length = controlSequenceLength(bytes)) return {*length, std::nullopt};
    if (moreMayCome) return {};
    return {bytes.size(), std::nullopt};
}

// A typed character, in UTF-8. Bytes that make no character are no key.
DecodedKey decodeCharacter(std::string_view bytes, bool moreMayCome) {
    const Utf8Character decoded = decodeUtf8(bytes);
    // Once nothing more may come, a character cut short falls through to the next line and loses
    // one byte per call.
    if (decoded.cutShort && moreMayCome) return {};
    if (!decoded.character) return {decoded.length, std::nullopt};
    return {decoded.length, translateCharacter(*decoded.character)};
}

KeySequence extended(std::string bytes, ScanCode scanCode) { return {std::move(bytes), KeyPress::extended(scanCode)}; }

}  // namespace

DecodedKey decodeKey(std::string_view bytes, std::span<const KeySequence> sequences, bool moreMayCome) {
    if (bytes.empty()) return {};
    if (bytes[0] == escape) return decodeEscape(bytes, sequences, moreMayCome);
    return decodeCharacter(bytes, moreMayCome);
}

const std::vector<KeySequence>& commonKeySequences() {
    // Built on the first call and kept from then on, so the reference handed out stays good for
    // later calls.
    static const std::vector<KeySequence> sequences = {
        // F1..F4: xterm (SS3), VT220 and rxvt (CSI n ~), the Linux console (CSI [ A..E).
        extended("\x1bOP", ScanCode::F1), extended("\x1bOQ", ScanCode::F2), extended("\x1bOR", ScanCode::F3),
        extended("\x1bOS", ScanCode::F4), extended("\x1b[11~", ScanCode::F1),
        extended("\x1b[12~", ScanCode::F2), extended("\x1b[13~", ScanCode::F3),
        extended("\x1b[14~", ScanCode::F4), extended("\x1b[[A", ScanCode::F1),
        extended("\x1b[[B", ScanCode::F2), extended("\x1b[[C", ScanCode::F3),
        extended("\x1b[[D", ScanCode::F4), extended("\x1b[[E", ScanCode::F5),
        extended("\x1b[15~", ScanCode::F5), extended("\x1b[17~", ScanCode::F6),
        extended("\x1b[18~", ScanCode::F7), extended("\x1b[19~", ScanCode::F8),
        extended("\x1b[20~", ScanCode::F9), extended("\x1b[21~", ScanCode::F10),
        // Cursor keys, normal and application mode.
        extended("\x1b[A", ScanCode::Up), extended("\x1b[B", ScanCode::Down),
        extended("\x1b[C", ScanCode::Right), extended("\x1b[D", ScanCode::Left),
        extended("\x1bOA", ScanCode::Up), extended("\x1bOB", ScanCode::Down),
        extended("\x1bOC", ScanCode::Right), extended("\x1bOD", ScanCode::Left),
        // Home and End as xterm, VT220 and rxvt send them.
        extended("\x1b[H", ScanCode::Home), extended("\x1bOH", ScanCode::Home),
        extended("\x1b[1~", ScanCode::Home), extended("\x1b[7~", ScanCode::Home),
        extended("\x1b[F", ScanCode::End), extended("\x1bOF", ScanCode::End),
        extended("\x1b[4~", ScanCode::End), extended("\x1b[8~", ScanCode::End),
        extended("\x1b[2~", ScanCode::Insert), extended("\x1b[3~", ScanCode::Delete),
        extended("\x1b[5~", ScanCode::PageUp), extended("\x1b[6~", ScanCode::PageDown),
        extended("\x1b[Z", ScanCode::ShiftTab), {"\x1bOM", KeyPress::character(KeyChar::Enter)},
    };
    return sequences;
}

}  // namespace quarnvol::platform
