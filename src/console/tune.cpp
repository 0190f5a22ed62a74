#include "console/tune.h"

namespace quarnvol {

namespace {
constexpr int phraseCount = 67;
}  // namespace

double Tune::queueNextPhrase() {
    g_.musicIndex = g_.musicIndex + 1 > phraseCount ? 1 : g_.musicIndex + 1;
    return queue(musicPhrases[g_.musicIndex]);
}

}  // namespace quarnvol
