#pragma once

#include "data/article.h"
#include "support/driver.h"
#include "support/fake_desktop.h"
#include "support/folders.h"
#include "support/matchers.h"
#include "ui/context.h"

#include <sqlite3.h>

#include <span>

namespace tarvelo {

/// A new installation in a temporary folder, with its store open. For rules and queries.
class StoreTest : public testing::Test {
protected:
    StoreTest();

    /// Makes every such write to the table fail from now on, with the text "disco averiado".
    /// `operation` is INSERT, UPDATE or DELETE; `when` may test OLD and NEW.
    void breakTable(const QString& table, const QString& operation, const QString& when = "TRUE");
    void mendTables();

    /// Stores an article with `units` in every slot and the same prices in every band.
    Article addArticle(Kind kind, Gender gender, const QString& descrip, Money price, int units = 3,
                       Money cost = 10_eur);
    /// Stores an employee of a new type of that name; the password is "CLAVE".
    EmployeeCode addEmployee(const QString& name, const QString& typeName = "DEPENDIENTE",
                             const Rights& rights = Rights::all());
    SupplierCode addSupplier(const QString& name);

    /// The stored stock of a size, or the total when no size is given.
    int stock(const Article& article, const QString& size = {});
    /// The thirteen digits of the article's label for a size; none for an accessory.
    QString barcode(const Article& article, const QString& size = {});

    QTemporaryDir folder;
    FakeDesktop desktop;
    Installation installation;
    Store store;
};

#ifndef Q_OS_WIN
/// While it lives, this process acts as another user of the computer, who may read all that is in
/// `folder` and may write none of `unwritable`. Root, whom no missing write bit stops, becomes nobody for
/// the while, and then writes nothing that root made either, unless the rest of `folder` is `Writable`:
/// it is then given to nobody for good.
class AnotherUser {
public:
    static constexpr unsigned Nobody = 65534;
    enum Rest { Readable, Writable };

    AnotherUser(const QString& folder, const QStringList& unwritable, Rest rest = Readable);
    ~AnotherUser();
    Q_DISABLE_COPY_MOVE(AnotherUser)

    static bool isRoot();

private:
    std::vector<std::pair<QString, QFile::Permissions>> m_taken;
};
#endif

/// While it lives, the system's file system under SQLite calls `before` with the name of each file just
/// before it deletes it, as a commit deletes its journals, on every connection. An error code that `before`
/// returns is the answer in place of the deletion; SQLITE_DONE answers that the file is deleted and leaves
/// it, as Wine does in a folder that may not be written. One at a time.
class BeforeDeleting {
public:
    using Hook = std::function<int(const QString& file)>;

    explicit BeforeDeleting(Hook before);
    ~BeforeDeleting();
    Q_DISABLE_COPY_MOVE(BeforeDeleting)

private:
    Hook m_before;
    sqlite3_vfs* m_system;
    decltype(sqlite3_vfs::xDelete) m_delete;
};

/// What the user does, named for the failures that follow it.
using Step = std::pair<QString, std::function<void()>>;

/// Notes where each button of the active screen stands when it is first seen, and fails when one that is
/// on show stands anywhere else later.
class PlaceKeeper {
public:
    explicit PlaceKeeper(const Driver& user) : m_user(user) {}

    /// `step` names what the user has just done.
    void check(const QString& step);
    /// Takes the steps in turn. After each it checks the places and that the list `lines` shows eight rows,
    /// unless `crowded()` says that something else has taken its place.
    void walk(std::span<const Step> steps, const QString& lines, const std::function<bool()>& crowded = {});

private:
    const Driver& m_user;
    /// A button that is gone may leave its address to a new one.
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_places;
};

/// While it lives, each message that comes on show stands with its button of that name right under the
/// middle of `control`, as on a screen where the two happen to meet.
class MessageInTheWay : public QObject {
public:
    MessageInTheWay(QWidget* control, QString button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_control;
    const QString m_button;
};

/// The same with ADMIN logged in and a user at the keyboard. For flows on the real screens.
class ScreenTest : public StoreTest {
protected:
    ScreenTest();
    void TearDown() override;

    /// A small picture of that file name in the test's folder, in the system's form of its path.
    QString writePicture(const QString& name);
    /// Sets the company, its logo and the printers TICKETS, ETIQUETAS and LISTADOS.
    void setUpPrinting();
    /// Prints the preview on show, closes it, and returns the text of its pages.
    QString readPreview();
    /// Searches the descriptions of the kind pressed for "BOT", where BOTA and BOTIN are to be found, and
    /// checks that the results show `results` rows beside the eight of the list `lines`.
    void searchBeside(const QString& lines, int results);
    /// A double tap and a double click on the button of that name, one after the other, each once `before`
    /// has run; `after` checks what each left.
    void pressTwiceEachWay(const QString& button, const std::function<void()>& before,
                           const std::function<void()>& after);

    Context context{store, desktop, {}};
    Driver user;
};

} // namespace tarvelo
