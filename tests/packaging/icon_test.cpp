// The icon the icon maker draws, at the sizes the program carries as its window icon: each reads
// as the program's picture, a waisted surface turned about its axis, rather than as crossing red
// strokes (a close or error sign beside a window's close button).
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

bool Blue(QColor c) {
    return c.blue() >= 200 && c.red() <= 80 && c.green() <= 80;
}

// Anything of the drawing: red lines, the pale body, the axis; not the white plate or its grey
// rim.
bool Drawn(QColor c) {
    return Blue(c) || c.red() - c.green() >= 30;
}

struct TRowExtent {
    int first, last;
};

class IconTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const int size = GetParam();
        icon_ = QImage(QStringLiteral("%1/%2.png")
                           .arg(QString::fromLocal8Bit(std::getenv("ICONS")))
                           .arg(size));
        ASSERT_EQ(icon_.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            std::optional<TRowExtent> extent;
            for (int x = 0; x < size; ++x) {
                if (!Drawn(icon_.pixelColor(x, y))) continue;
                if (!extent) extent = TRowExtent{x, x};
                extent->last = x;
            }
            rows_.push_back(extent);
        }
    }

    // The column with the most blue pixels, and how many it holds: the axis, which the lines in
    // front of it may cross.
    std::pair<int, int> Axis() const {
        int best = -1, bestCount = 0;
        for (int x = 0; x < icon_.width(); ++x) {
            int count = 0;
            for (int y = 0; y < icon_.height(); ++y) count += Blue(icon_.pixelColor(x, y));
            if (count > bestCount) best = x, bestCount = count;
        }
        return {best, bestCount};
    }

    // The rows of the drawing, from its first to its last.
    std::pair<int, int> DrawnRows() const {
        int top = 0, bottom = int(rows_.size()) - 1;
        while (top < bottom && !rows_[top]) ++top;
        while (bottom > top && !rows_[bottom]) --bottom;
        return {top, bottom};
    }

    int Width(int row) const { return rows_[row] ? rows_[row]->last - rows_[row]->first + 1 : 0; }

    QImage icon_;
    std::vector<std::optional<TRowExtent>> rows_;
};

TEST_P(IconTest, HasAnAxisDownTheMiddle) {
    const auto [column, count] = Axis();
    const int size = GetParam();
    EXPECT_GE(2 * count, size) << "the axis shows in " << count << " rows";
    EXPECT_LE(std::abs(2 * column + 1 - size), 2) << "the axis is in column " << column;
}

// A surface of revolution seen from the side: as much of it on either side of its axis.
TEST_P(IconTest, IsSymmetricAboutItsAxis) {
    const int axis = Axis().first;
    const auto [top, bottom] = DrawnRows();
    for (int y = top; y <= bottom; ++y) {
        ASSERT_TRUE(rows_[y]) << "row " << y << " is empty";
        EXPECT_LE(std::abs((axis - rows_[y]->first) - (rows_[y]->last - axis)), 1)
            << "row " << y << " reaches from " << rows_[y]->first << " to " << rows_[y]->last
            << " about the axis in column " << axis;
    }
}

// Narrow in the middle, wide at both ends.
TEST_P(IconTest, HasAWaist) {
    const auto [top, bottom] = DrawnRows();
    const int height = bottom - top + 1;
    int waist = GetParam();
    for (int y = top + height * 35 / 100; y <= top + height * 65 / 100; ++y) {
        waist = std::min(waist, Width(y));
    }
    const int ends = std::min(Width(top + height / 5), Width(bottom - height / 5));
    EXPECT_LE(4 * waist, 3 * ends) << "waist " << waist << ", ends " << ends;
}

// Up to 32 pixels the surface is a body: no gap of the plate shows through it.
class SmallIconTest : public IconTest {};

TEST_P(SmallIconTest, ShowsASolidBody) {
    const auto [top, bottom] = DrawnRows();
    for (int y = top; y <= bottom; ++y) {
        for (int x = rows_[y]->first; x <= rows_[y]->last; ++x) {
            EXPECT_TRUE(Drawn(icon_.pixelColor(x, y))) << "the plate shows at " << x << ", " << y;
        }
    }
}

std::string SizeName(const testing::TestParamInfo<int>& info) {
    return std::to_string(info.param) + "px";
}

INSTANTIATE_TEST_SUITE_P(WindowIconSizes, IconTest, testing::Values(16, 24, 32, 48, 64), SizeName);
INSTANTIATE_TEST_SUITE_P(WindowIconSizes, SmallIconTest, testing::Values(16, 24, 32), SizeName);

} // namespace
