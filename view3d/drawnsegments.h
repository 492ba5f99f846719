// The picture's memory of the segments drawn since it was last cleared, as the world points
// that were drawn, so that the picture can be drawn again in another view. Bounded: past
// kCapacity segments it stops remembering and says so (Complete() is false), because a picture
// drawn again without some of its segments would show something that was never traced.
#pragma once

#include "geometry.h"

#include <cstddef>
#include <vector>

// The view a picture was drawn in: the two angles (degrees) and the world window.
struct TPictureView {
    double alfa = 0, beta = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class TDrawnSegments {
  public:
    // 2^17 segments of six doubles, 6 MiB: 1638 whole runs between two Settings. The storage
    // grows by doubling up to exactly this, so even while it moves it never holds more than
    // 9 MiB.
    static constexpr std::size_t kCapacity = std::size_t{1} << 17;

    // The picture was cleared for drawing in `view`: nothing is remembered, and what comes is
    // remembered from now on.
    void Restart(const TPictureView& view = {});
    // The remembered segments were drawn again, in `view`, on a picture of their own.
    void DrawnAgain(const TPictureView& view) { view_ = view; }
    // Remembers the segment from P to Q (w is not kept: drawing ignores it).
    void Add(const TVector4& P, const TVector4& Q);
    // Remembers a segment of the second family of lines, which is drawn in a colour of its own.
    void AddSecond(const TVector4& P, const TVector4& Q);
    // Whether segment `index` is of the second family.
    bool IsSecond(std::size_t index) const { return index < kinds_.size() && kinds_[index] != 0; }

    // Whether the picture was cleared since the program began (before that it was never drawn).
    bool Begun() const { return begun_; }
    // Whether every segment since the clearing is remembered.
    bool Complete() const { return complete_; }
    std::size_t Count() const { return segments_.size(); }
    // The view given at the clearing, in which the picture can be drawn again as it is.
    const TPictureView& View() const { return view_; }
    void Segment(std::size_t index, TVector4& P, TVector4& Q) const;
    // Bytes held now, for the bound's test.
    std::size_t HeldBytes() const {
        return segments_.capacity() * sizeof(TSegment) + kinds_.capacity();
    }

  private:
    struct TSegment {
        double px, py, pz, qx, qy, qz;
    };
    std::vector<TSegment> segments_;
    TPictureView view_;
    // One byte a segment, 1 for the second family; empty until the first such segment, so that a
    // picture without one holds no more than before.
    std::vector<unsigned char> kinds_;
    bool begun_ = false;
    bool complete_ = true;
};
