/*
 * Checks a scrolling text label on a bare parent widget: its fixed size, the limits on its speed
 * and the path of its scroll offset. Speed sets the timer interval, while the scroll test calls
 * the step method itself, so its result does not depend on elapsed time.
 */
#include "framework/Vitkrediet.h"

#include <QTimer>
#include <gtest/gtest.h>

#include "framework/tests/GridHulp.h"

namespace {

struct Krediet : GridTest {
    QWidget ouder;
};

TEST_F(Krediet, NotTransparentNotAutoSized) {
    TVitKrediet K(&ouder);
    K.resize(200, 50);
    K.ZetTekst("een\r\ntwee\r\ndrie");
    EXPECT_FALSE(K.Transparent());
    EXPECT_FALSE(K.AutoSize());
    EXPECT_EQ(K.width(), 200);
    EXPECT_EQ(K.height(), 50);
}

TEST_F(Krediet, ScrollSpeedIsHeldBetweenOneAndFiveHundred) {
    struct Geval {
        Int32 snelheid, gehouden, interval;
    };
    // The interval is 500 divided by the held speed: 1000 is held at 500 and gives 1, and 0 or -5
    // is held at 1 and gives 500, so nothing divides by zero.
    for (const Geval& G : {Geval{0, 1, 500}, Geval{1000, 500, 1}, Geval{10, 10, 50}, Geval{-5, 1, 500}}) {
        TVitKrediet K(&ouder);
        K.SetScrollSpeed(G.snelheid);
        EXPECT_EQ(K.ScrollSpeed(), G.gehouden);
        EXPECT_EQ(K.Interval(), G.interval);
    }
    TVitKrediet Standaard(&ouder);
    EXPECT_EQ(Standaard.ScrollSpeed(), 10);
    EXPECT_EQ(Standaard.Interval(), 50);
}

TEST_F(Krediet, TheTextEntersFromBelowAndStartsAgainAfterTheLastLine) {
    TVitKrediet K(&ouder);
    K.resize(200, 30);
    K.ZetTekst("een\r\ntwee\r\ndrie");
    K.SetScrolling(true);
    EXPECT_TRUE(K.Scrolling());
    EXPECT_EQ(K.ScrollOffset(), -30);
    // The scroll length: 3 lines and 2 spacings of LineSpacing.
    EXPECT_EQ(K.ScrollLengte(), 3 * K.RegelHoogte() + 2 * K.LineSpacing());
    K.Stap();
    EXPECT_EQ(K.ScrollOffset(), -29);
    // Up to the scroll length, then one step past it goes back below the label.
    int Stappen = 1;
    while (K.ScrollOffset() != -30 && Stappen < 100000) {
        K.Stap();
        ++Stappen;
    }
    // From -30 it takes 30 + ScrollLengte steps to reach the scroll length, and one more to wrap.
    EXPECT_EQ(Stappen, 30 + K.ScrollLengte() + 1);
    // Off and on again: from below once more.
    K.Stap();
    K.SetScrolling(false);
    EXPECT_FALSE(K.Scrolling());
    K.SetScrolling(true);
    EXPECT_EQ(K.ScrollOffset(), -30);
    EXPECT_NO_THROW(K.grab());
}

}  // namespace
