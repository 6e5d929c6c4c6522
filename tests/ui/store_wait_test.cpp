#include "data/busy_wait.h"
#include "data/store_error.h"
#include "ui/button.h"
#include "ui/message_box.h"
#include "ui/store_wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

namespace tarvelo {
namespace {

/// The wait's message, when it is on show.
MessageBox* waitNotice()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = dynamic_cast<MessageBox*>(window);
        if (box && box->isVisible() && box->message().text == StoreWait::Acting.text)
            return box;
    }
    return nullptr;
}

// On the clock and the event loop of the platform itself, as the program waits, not on the test driver's,
// which fires the wait's timers by itself: a wait that only the window system's own messages could move on
// would go on there without a word.
TEST(StoreWait, OnTheRealClockTheNoticeShowsAfterAMomentAndItsButtonGivesUp)
{
    QDialog act;
    act.setModal(true);
    act.show();
    StoreWait storeWait(StoreWait::Acting);
    BusyWait wait([&] { return storeWait.waiting(); }, [&] { storeWait.over(); });

    QElapsedTimer clock;
    clock.start();
    qint64 shownAfter = -1;
    // Held for good: only the way out ends it, or the test gives up.
    EXPECT_THROW(wait.until([&] {
        if (MessageBox* box = waitNotice(); box && shownAfter < 0) {
            shownAfter = clock.elapsed();
            box->findChild<Button*>()->click();
        }
        return clock.elapsed() > 10'000;
    }),
                 WaitAbandoned);
    ASSERT_GE(shownAfter, 0) << "no notice in 10 s";
    // After a moment, not at once; a coarse timer may come a little early.
    EXPECT_GT(shownAfter, StoreWait::Moment.count() / 2);
    EXPECT_FALSE(waitNotice());
}

} // namespace
} // namespace tarvelo
