/*
 * Advances the shared phrase index, storing it before queuing so that the next call continues from
 * there.
 */
#include "console/tune.h"

namespace quarnvol {

namespace {
constexpr int phraseCount = 67;
}  // namespace

double Tune::queueNextPhrase() {
    settings_.musicIndex = settings_.musicIndex + 1 > phraseCount ? 1 : settings_.musicIndex + 1;
    return queue(musicPhrases[settings_.musicIndex]);
}

}  // namespace quarnvol
