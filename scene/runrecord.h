// The runs started since the last Setting, in the order they started, so that a link can carry
// what the picture shows: opening it runs them again one after another. A run still going counts
// as made, and a Setting during runs keeps the ones still going, whose remaining steps draw on
// the new picture.
#pragma once

#include "scene.h"

#include <vector>

namespace scene {

// The most runs a link carries and opening one makes; the record keeps no more either, so that
// neither a long lesson nor a hostile link can make opening run for minutes.
inline constexpr int kMaxLinkRuns = 32;

class TRunRecord {
  public:
    // A Start began a run about `axis`.
    void Started(TAxis axis);
    // The runs going are now the `depth` that started first among them: the others returned.
    void Unwind(int depth);
    // Setting cleared the picture.
    void Setting();
    // At most kMaxLinkRuns, the first ones.
    const std::vector<TAxis>& Runs() const { return runs_; }

  private:
    std::vector<TAxis> runs_;
    std::vector<TAxis> going_;
};

// The runs a link carries while an opened link's runs are still being made: those `made` (the
// record's), then those `coming`, the next first; at most kMaxLinkRuns, the first ones.
std::vector<TAxis> WithComingRuns(std::vector<TAxis> made, const std::vector<TAxis>& coming);

} // namespace scene
