/*
 * Puts a file's name and contents through a row of checks, each of which returns its own answer at
 * the first failure, and writes only when all have passed. The checks go from the name to the
 * contents to the folder's listing, so the folder is searched only for a file that parses. A
 * FileError from reading or writing is caught here and becomes part of the outcome.
 */
#include "app/saved_game_import.h"

#include <optional>

#include "market/tables.h"
#include "platform/core/game_directory.h"
#include "records/saved_game_file.h"
#include "records/saved_game_name.h"
#include "records/saved_games.h"

namespace quarnvol {

namespace {

// Whether the file holds just these contents; one that cannot be read is
// taken to differ.
bool holds(platform::GameDirectory& files, const std::string& name, std::string_view contents) {
    try {
        return files.read(name) == contents;
    } catch (const platform::FileError&) {
        // An existing file that cannot be read thus gets the "different saved game" answer and is
        // not written over.
        return false;
    }
}

}  // namespace

std::string importSavedGame(platform::GameDirectory& files, std::string_view name, std::string_view contents) {
    if (!platform::isPlainFileName(name)) return "That file name cannot be used in the game folder.";
    if (name.size() > platform::longestFileName) {
        return "That file name is too long for the game folder: a name there has at most " +
               std::to_string(platform::longestFileName) + " bytes.";
    }
    // The answers above leave the name out; from here on it is plain and of bounded length, and is
    // quoted.
    const std::string shown(name);
    if (!isSavedGameName(name)) {
        return shown + " is no saved game: the name of one ends in " + std::string(savedGameSuffix) + ".";
    }
    // The size is tested first, so that contents over the limit are never parsed.
    if (contents.size() > platform::GameDirectory::largestFile || !parseSavedGame(contents, goodsTable)) {
        return shown + " is no saved game the game can resume.";
    }
    // The folder's own spelling is read and quoted, as its letter case may differ from that of
    // `name`.
    if (const std::optional<std::string> listed = listedSavedGame(files, name)) {
        if (holds(files, *listed, contents)) return *listed + " is in the game folder already.";
        return "A different saved game named " + *listed +
               " is in the game folder already: give the file another name and load it again.";
    }
    try {
        files.write(name, contents);
    } catch (const platform::FileError& error) {
        return shown + " could not be put in the game folder: " + error.what() + ".";
    }
    return shown + " is in the game folder: to resume it, answer No when the crew asks whether this is the "
                   "start of a new voyage.";
}

}  // namespace quarnvol
