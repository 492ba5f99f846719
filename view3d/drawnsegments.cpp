/*
 * Fills two parallel arrays, the end points of the segments and their family bytes, the second
 * left empty until a second-family segment comes. Add applies the size limit for both; AddSecond
 * goes through it and then marks what was stored.
 */
#include "drawnsegments.h"

#include <algorithm>

void TDrawnSegments::Restart(const TPictureView& view) {
    view_ = view;
    // The storage of a long lesson goes back to the system with the picture it held.
    std::vector<TSegment>().swap(segments_);
    std::vector<unsigned char>().swap(kinds_);
    begun_ = true;
    complete_ = true;
}

void TDrawnSegments::Add(const TVector4& P, const TVector4& Q) {
    if (segments_.size() == kCapacity) {
        complete_ = false;
        return;
    }
    if (segments_.size() == segments_.capacity()) {
        segments_.reserve(
            std::min(kCapacity, std::max<std::size_t>(256, 2 * segments_.capacity())));
    }
    segments_.push_back({P.x, P.y, P.z, Q.x, Q.y, Q.z});
    if (!kinds_.empty()) kinds_.push_back(0);
}

void TDrawnSegments::AddSecond(const TVector4& P, const TVector4& Q) {
    const std::size_t before = segments_.size();
    Add(P, Q);
    if (segments_.size() == before) return; // not remembered: the memory is full
    // If the array was in use, Add has already pushed a 0. After three ordinary segments it is
    // made here as 0 0 0 0, then becomes 0 0 0 1.
    if (kinds_.empty()) kinds_.assign(segments_.size(), 0);
    kinds_.back() = 1;
}

void TDrawnSegments::Segment(std::size_t index, TVector4& P, TVector4& Q) const {
    const TSegment& s = segments_[index];
    P = {s.px, s.py, s.pz, 0};
    Q = {s.qx, s.qy, s.qz, 0};
}
