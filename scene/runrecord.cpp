#include "runrecord.h"

namespace scene {

void TRunRecord::Started(TAxis axis) {
    if (static_cast<int>(going_.size()) < kMaxNestedRuns) going_.push_back(axis);
    if (static_cast<int>(runs_.size()) < kMaxLinkRuns) runs_.push_back(axis);
}

void TRunRecord::Unwind(int depth) {
    while (static_cast<int>(going_.size()) > depth) going_.pop_back();
}

void TRunRecord::Setting() {
    runs_ = going_;
}

std::vector<TAxis> WithComingRuns(std::vector<TAxis> made, const std::vector<TAxis>& coming) {
    for (const TAxis axis : coming) {
        if (static_cast<int>(made.size()) >= kMaxLinkRuns) break;
        made.push_back(axis);
    }
    return made;
}

} // namespace scene
