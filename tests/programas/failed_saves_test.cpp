#include "data/settings.h"
#include "other_workstation.h"
#include "ui/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace tarvelo {
namespace {

/// All that the user sees of the screen on show and could have changed: its name and the buttons that can
/// be pressed, which tell its mode; every box, list, tick and picture with what it holds and whether it can
/// be changed; every grid's rows; and where the focus is.
QStringList faceOf(const Driver& user)
{
    QWidget* screen = user.window();
    QStringList face{"screen " + screen->objectName(), "focus " + user.focus(),
                     "buttons " + user.enabledButtons().join(", ")};
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(screen) || control->window() != screen)
            continue;
        const QString name =
            !control->accessibleName().isEmpty() ? control->accessibleName() : control->toolTip();
        const QString disabled = control->isEnabled() ? "" : " (disabled)";
        if (const auto* box = qobject_cast<QLineEdit*>(control)) {
            face << name + ": " + box->text() + (box->isReadOnly() ? " (read-only)" : "") + disabled;
        } else if (const auto* list = qobject_cast<QComboBox*>(control)) {
            face << name + ": " + list->currentText() + disabled;
        } else if (const auto* notes = qobject_cast<QPlainTextEdit*>(control)) {
            face << name + ": " + notes->toPlainText() + (notes->isReadOnly() ? " (read-only)" : "")
                        + disabled;
        } else if (const auto* picture = dynamic_cast<const PictureBox*>(control)) {
            face << name + ": " + picture->path() + disabled;
        } else if (const auto* tick = qobject_cast<QAbstractButton*>(control); tick && tick->isCheckable()) {
            face << name + (tick->isChecked() ? ": ticked" : ": not ticked") + disabled;
        } else if (const auto* grid = qobject_cast<QAbstractItemView*>(control); grid && grid->model()) {
            const QAbstractItemModel& rows = *grid->model();
            for (int row = 0; row < rows.rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < rows.columnCount(); ++column)
                    cells << rows.index(row, column).data().toString();
                face << name + " row: " + cells.join(" | ");
            }
        }
    }
    return face;
}

#ifdef Q_OS_LINUX
/// While it lives, the shop's two data files lie on disks of their own that are full, so that a write
/// finds no room for its journal. Only the thread that runs the program sees those disks.
class FullDisk {
public:
    FullDisk(const Installation& installation, const QString& scratch)
    {
        static const bool ownMounts =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!ownMounts)
            return;
        for (const QString& file : {installation.dataFile(), installation.settingsFile()}) {
            const QFileInfo info(file);
            const QString disk = QDir(scratch).filePath("disco " + info.fileName());
            const QString onDisk = QDir(disk).filePath(info.fileName());
            // The file itself stays where it is, as SQLite checks: only the folder beside it is full.
            if (!QDir().mkpath(disk) || !mountOn(disk, "tmpfs", "tmpfs", 0, "size=64k")
                || !QFile(onDisk).open(QIODevice::WriteOnly) || !mountOn(onDisk, file, nullptr, MS_BIND)
                || !fill(QDir(disk).filePath("relleno"))
                || !mountOn(info.absolutePath(), disk, nullptr, MS_BIND | MS_REC))
                return;
        }
        m_full = true;
    }
    ~FullDisk()
    {
        for (auto place = m_mounted.rbegin(); place != m_mounted.rend(); ++place)
            EXPECT_EQ(umount2(QFile::encodeName(*place).constData(), MNT_DETACH), 0) << place->toStdString();
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

    /// Whether this user may mount disks of its own.
    bool isFull() const { return m_full; }

private:
    bool mountOn(const QString& place, const QString& what, const char* type, unsigned long flags,
                 const char* options = nullptr)
    {
        if (mount(QFile::encodeName(what).constData(), QFile::encodeName(place).constData(), type, flags,
                  options)
            != 0)
            return false;
        m_mounted << place;
        return true;
    }

    static bool fill(const QString& path)
    {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        return true;
    }

    QStringList m_mounted;
    bool m_full = false;
};
#endif

/// A screen that saves, and how a user gets it to the moment before GUARDAR.
struct SavingScreen {
    Destination destination;
    /// Opens the record or starts the document, and types; `round` makes what is typed new each time.
    std::function<void(Driver& user, int round)> edit;
    /// The table that its save writes.
    QString table;
    QString operation;
    /// GUARDAR, or what stands for it.
    std::function<void(Driver& user)> save = [](Driver& user) { user.press("GUARDAR"); };
};

/// What stands in the way of a save.
enum class Mishap { WaitGivenUp, BrokenWrite, FullDisk, FolderNotWritable };

class FailedSaves : public BesideAnotherWorkstation {
protected:
    FailedSaves()
    {
        supplier = addSupplier("HORMAS");
        store.insert("TIENDAS", {{"NOMBRE", "SORIA"}});
        store.update("TPV", {{"TICKET", int(TicketChoice::No)},
                             {"LOGO", int(Switch::Off)},
                             {"REGALO", int(GiftChoice::SinDetalle)},
                             {"TECLADO", int(Switch::Off)}});
    }

    static void dismissMessages(Driver& user)
    {
        while (user.message())
            user.acknowledge();
    }

    /// Types a new record's name into the box that NUEVO gives the focus.
    static auto newName(const QString& name)
    {
        return [name](Driver& user, int round) {
            user.press("NUEVO");
            user.type(QString("%1 %2").arg(name).arg(round));
        };
    }

    /// Starts editing a setting, past the warning that some give.
    static auto modify(std::function<void(Driver& user, int round)> change)
    {
        return [change = std::move(change)](Driver& user, int round) {
            user.press("MODIFICAR");
            dismissMessages(user);
            change(user, round);
        };
    }

    /// Finds the article by its label and adds a word to its description, as a user who corrects it.
    auto correctDescription(const Article& article)
    {
        return [this, article](Driver& user, int) {
            user.scan(barcode(article));
            dismissMessages(user);
            user.press("MODIFICAR");
            user.press("Descripción :");
            user.key(Qt::Key_End);
            user.type(" x");
        };
    }

    std::vector<SavingScreen> savingScreens()
    {
        const auto tickOnce = [](const QString& tick) {
            return [tick](Driver& user, int) {
                if (!user.isTicked(tick))
                    user.press(tick);
            };
        };
        using enum Destination;
        return {
            {Calzado, correctDescription(boots), "ZAPATOS", "UPDATE"},
            {Textil, correctDescription(shirt), "TEXTIL", "UPDATE"},
            {Complementos, correctDescription(belt), "COMPLEMENTOS", "UPDATE"},
            {Compra,
             [this](Driver& user, int) {
                 user.press("NUEVO");
                 user.press("PROVEEDOR");
                 user.press("NOMBRE");
                 user.type("H");
                 user.clickRow(0);
                 user.scan(barcode(boots, "38"));
             },
             "COMPRA", "INSERT"},
            {Traspasos,
             [this](Driver& user, int) {
                 user.press("NUEVO");
                 user.fill("Tienda :", "soria");
                 user.press("Código de barras");
                 user.scan(barcode(belt));
             },
             "TRANSPASOS", "INSERT"},
            {Venta, [this](Driver& user, int) { user.scan(barcode(belt)); }, "FACTURA", "INSERT",
             [](Driver& user) {
                 user.press("COBRAR");
                 user.press("TARJETA");
                 user.press("ACEPTAR");
             }},
            {Empleados,
             [](Driver& user, int round) {
                 user.press("NUEVO");
                 user.type(QString("marta %1").arg(round));
                 user.fill("Clave :", "piña");
                 user.press("TIPO EMPLEADO");
                 user.type("a");
                 user.clickRow("ADMINISTRADOR");
             },
             "DEPENDIENTES", "INSERT"},
            {TiposDeEmpleado, newName("cajera"), "USUARIOS", "INSERT"},
            {Proveedores,
             [](Driver& user, int round) {
                 user.press("NUEVO");
                 user.type(QString("curtidos %1").arg(round));
                 user.fill("N.I.F :", "b3");
                 user.fill("1º Teléfono :", "956");
             },
             "PROVEEDOR", "INSERT"},
            {Bancos,
             [](Driver& user, int round) {
                 user.press("NUEVO");
                 user.type(QString("rural %1").arg(round));
                 user.fill("1º Teléfono :", "979");
             },
             "BANCOS", "INSERT"},
            {Ivas, newName("reducido"), "IVAS", "INSERT"},
            {TiposDeProveedor, newName("fabricante"), "TIPPROVEEDOR", "INSERT"},
            {Tiendas, newName("soria"), "TIENDAS", "INSERT"},
            {FormasDePago, newName("pagare"), "DBFPAG", "INSERT"},
            {Colores, newName("azul"), "COLORES", "INSERT"},
            {Temporadas, newName("verano"), "TEMPORADAS", "INSERT"},
            {MarcasCalzado, newName("pisa"), "MARCAS", "INSERT"},
            {MarcasTextil, newName("hilo"), "MARCAS", "INSERT"},
            {MarcasComplementos, newName("broche"), "MARCAS", "INSERT"},
            {FamiliasCalzado, newName("botas"), "FAMILIAS", "INSERT"},
            {FamiliasTextil, newName("camisas"), "FAMILIAS", "INSERT"},
            {FamiliasComplementos, newName("cintos"), "FAMILIAS", "INSERT"},
            {Destination::Empresa, modify([](Driver& user, int round) {
                 user.fill("Nombre de la Tienda :", QString("la plaza %1").arg(round));
                 user.fill("C.I.F :", "b1");
                 user.fill("1º Teléfono :", "947");
             }),
             "EMPRESA", "UPDATE"},
            {ConfigurarVentas,
             modify([](Driver& user, int round) { user.fill("TICKET", QString("gracias %1").arg(round)); }),
             "TPV", "UPDATE"},
            {Impresoras, modify(tickOnce("SELECCIONAR IMPRESORA AL IMPRIMIR.")), "CONTENEDOR", "UPDATE"},
            {Existencias, modify([](Driver& user, int round) {
                 user.fill("Existencias mínimas :", QString::number(round));
             }),
             "CONTENEDOR", "UPDATE"},
            {Precios, modify([](Driver& user, int round) { user.press(round % 2 ? "OFERTA" : "NORMAL"); }),
             "CONTENEDOR", "UPDATE"},
            {Numeracion, modify([](Driver& user, int round) {
                 user.fill("CABALLERO EUR. : 1", QString::number(50 + round));
             }),
             "CCABALLERO", "UPDATE"},
            {Tallaje, modify([](Driver& user, int round) {
                 user.fill("CABALLERO Talla : 1", QString("X%1").arg(round));
             }),
             "TCABALLERO", "UPDATE"},
            {EtiquetasCalzado, modify(tickOnce("57X32mm")), "TPV", "UPDATE"},
            {EtiquetasTextil, modify(tickOnce("57X32mm")), "TPV", "UPDATE"},
            {EtiquetasComplementos, modify(tickOnce("57X32mm")), "TPV", "UPDATE"},
        };
    }

    /// On every screen that saves, the save meets `mishap`, and the screen must stay as it was: the same
    /// mode, every box as typed, the focus where it was. Once the mishap is over, the same save happens.
    void tryEachScreen(Mishap mishap)
    {
        int round = 0;
        for (const SavingScreen& each : savingScreens()) {
            // A screen that fails does not keep the others from being tried.
            try {
                tryScreen(mishap, each, ++round);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            letGo();
            mendTables();
            user.closeAll();
        }
    }

    void tryScreen(Mishap mishap, const SavingScreen& screen, int round)
    {
        go(screen.destination);
        SCOPED_TRACE(user.screen().toStdString());
        screen.edit(user, round);
        const QStringList before = faceOf(user);
        meet(mishap, screen);
        EXPECT_EQ(faceOf(user), before);

        screen.save(user);
        std::optional<Message> failure;
        while (const std::optional<Message> message = user.message()) {
            if (message->icon == Icon::Information && message->timeout == 0ms)
                failure = message;
            user.acknowledge();
        }
        EXPECT_FALSE(failure) << failure->text.toStdString();
        EXPECT_NE(faceOf(user), before);
    }

    void meet(Mishap mishap, const SavingScreen& screen)
    {
        switch (mishap) {
        case Mishap::WaitGivenUp:
            holdData();
            screen.save(user);
            user.wait(StoreWait::Moment);
            giveUp();
            EXPECT_FALSE(user.message());
            letGo();
            return;
        case Mishap::BrokenWrite:
            breakTable(screen.table, screen.operation);
            screen.save(user);
            EXPECT_THAT(user.acknowledge(), IsStoreFailure());
            mendTables();
            return;
        case Mishap::FullDisk:
#ifdef Q_OS_LINUX
        {
            const FullDisk disk(installation, folder.path());
            ASSERT_TRUE(disk.isFull());
            screen.save(user);
            EXPECT_THAT(user.acknowledge().text, HasText("El disco está lleno"));
        }
#endif
            return;
        case Mishap::FolderNotWritable:
#ifndef Q_OS_WIN
        {
            const AnotherUser another(folder.path(), {QFileInfo(installation.dataFile()).absolutePath(),
                                                      QFileInfo(installation.settingsFile()).absolutePath()});
            screen.save(user);
            EXPECT_THAT(user.acknowledge().text, HasText("No hay permiso para escribir"));
        }
#endif
            return;
        }
    }

    SupplierCode supplier;
    const Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTA", 60_eur);
    const Article shirt = addArticle(Kind::Textil, Gender::Caballero, "CAMISA", 30_eur);
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 20_eur, 50);
};

} // namespace

TEST_F(FailedSaves, AWaitGivenUpKeepsEachScreenAsItWas)
{
    tryEachScreen(Mishap::WaitGivenUp);
}

TEST_F(FailedSaves, AFailedWriteKeepsEachScreenAsItWas)
{
    tryEachScreen(Mishap::BrokenWrite);
}

TEST_F(FailedSaves, AFullDiskKeepsEachScreenAsItWas)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "Fills a disk of its own in a mount namespace, which only Linux has";
#else
    if (!FullDisk(installation, folder.path()).isFull())
        GTEST_SKIP() << "This user may not mount a disk of its own";
    tryEachScreen(Mishap::FullDisk);
#endif
}

TEST_F(FailedSaves, ADataFolderThatRefusesTheWriteKeepsEachScreenAsItWas)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    tryEachScreen(Mishap::FolderNotWritable);
#endif
}

} // namespace tarvelo
