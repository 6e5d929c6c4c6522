#pragma once

#include "programas/wiring.h"
#include "support/fixtures.h"
#include "ui/store_wait.h"

namespace tarvelo {

/// The real screens over a store that waits as the program's does, beside another workstation of the
/// same shop that holds what they need until the test lets go.
class BesideAnotherWorkstation : public ScreenTest {
protected:
    BesideAnotherWorkstation()
    {
        store.setWaitHandler([this] { return wait.waiting(); }, [this] { wait.over(); });
    }
    ~BesideAnotherWorkstation() override { store.setWaitHandler({}); }

    void TearDown() override
    {
        letGo();
        ScreenTest::TearDown();
    }

    void go(Destination destination, SetupMode mode = SetupMode::Normal)
    {
        user.open([=, this] { wireScreens(context).open(destination, nullptr, mode); });
    }

    /// The other workstation is in the middle of an act on both files.
    void holdData() { holding.emplace(other, Writes::Both); }
    virtual void letGo() { holding.reset(); }

    /// Presses the way out of the wait's message, which must be on show.
    void giveUp()
    {
        ASSERT_EQ(user.message(), waitMessage);
        const QList<Button*> buttons = user.window()->findChildren<Button*>();
        ASSERT_EQ(buttons.size(), 1);
        ASSERT_EQ(buttons.first()->accessibleName(), "CANCELAR");
        user.click(buttons.first(), buttons.first()->rect().center());
    }

    StoreWait wait{StoreWait::Acting};
    const Message waitMessage = information(StoreWait::Acting.text);
    Store other{installation};
    std::optional<Transaction> holding;
};

} // namespace tarvelo
