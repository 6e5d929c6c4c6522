#include "shell/screens.h"
#include "support/fixtures.h"

#include <QAbstractButton>
#include <QApplication>

namespace tarvelo {
namespace {

using testing::Each;
using testing::HasSubstr;

/// The help and about boxes over contacts that each test gives.
class HelpBoxes : public ScreenTest {
protected:
    void openHelp(const Contacts& contacts)
    {
        user.open([this, contacts] { showHelp(context, nullptr, contacts); });
    }
    void openAbout(const Contacts& contacts)
    {
        user.open([this, contacts] { showAbout(context, nullptr, contacts); });
    }

    /// What the box on show says, in its labels and on its buttons.
    QStringList texts() const
    {
        QStringList texts;
        for (const QLabel* label : user.window()->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : user.window()->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        return texts;
    }

    /// Presses each button and returns what the desktop was asked to open.
    QStringList opened(const QStringList& buttons)
    {
        desktop.started.clear();
        for (const QString& button : buttons)
            user.press(button);
        return desktop.started;
    }

    const QString guide = shopGuide().toString();
    const QStringList pages{"CARACTERISTICAS", "VIDEO TUTORIALES", "CONTROL REMOTO", "CHAT"};
    const Contacts given{.phone = "981 000 111",
                         .secondPhone = "981 000 222",
                         .fax = "981 000 333",
                         .email = "ayuda@zapateria.example",
                         .site = QUrl("https://zapateria.example/"),
                         .features = QUrl("https://zapateria.example/tarvelo.pdf"),
                         .tutorials = QUrl("https://zapateria.example/videos"),
                         .remoteSupport = QUrl("https://remoto.example/")};
};

TEST_F(HelpBoxes, WithoutContactsShowNoneAndLeadToTheGuide)
{
    const QRegularExpression anyContact("[0-9]{3}[ .-]?[0-9]{3}|@|www\\.|https?:|example");
    openHelp({});
    for (const QString caption : {"TELEFONO:", "FAX:", "CORREO:"})
        EXPECT_FALSE(user.isShown(caption)) << caption.toStdString();
    EXPECT_THAT(texts().filter(anyContact), IsEmpty());
    EXPECT_THAT(opened(pages + QStringList{"GUIA DE LA TIENDA"}), Each(guide));
    EXPECT_EQ(user.focus(), "VOLVER");
    user.press("VOLVER");

    openAbout({});
    EXPECT_FALSE(user.isShown("TEL:") || user.isShown("FAX:"));
    EXPECT_THAT(texts().filter(anyContact), IsEmpty());
    EXPECT_THAT(opened({"GUIA DE LA TIENDA", "CONCEPTOS"}),
                ElementsAre(guide, QUrl::fromLocalFile(installation.privacyNotice()).toString()));
    user.press("VOLVER");
}

TEST_F(HelpBoxes, GivenContactsAreShownAndOpened)
{
    openHelp(given);
    EXPECT_EQ(user.reads("TELEFONO:"), "981 000 111  /  981 000 222");
    EXPECT_EQ(user.reads("FAX:"), "981 000 333");
    EXPECT_FALSE(user.isShown("GUIA DE LA TIENDA"));
    EXPECT_THAT(opened(QStringList{"ayuda@zapateria.example"} + pages),
                ElementsAre("mailto:ayuda@zapateria.example", "https://zapateria.example/tarvelo.pdf",
                            "https://zapateria.example/videos", "https://remoto.example/",
                            "https://zapateria.example/"));
    user.press("VOLVER");

    openAbout(given);
    EXPECT_EQ(user.reads("TEL:"), "981 000 111");
    EXPECT_EQ(user.reads("FAX:"), "981 000 333");
    EXPECT_THAT(opened({"ayuda@zapateria.example", "zapateria.example"}),
                ElementsAre("mailto:ayuda@zapateria.example", "https://zapateria.example/"));
    user.press("VOLVER");
}

TEST_F(HelpBoxes, SomeContactsGivenShowOnlyThoseAndThePagesNotGivenLeadToTheGuide)
{
    const Contacts some{.secondPhone = "981 000 222",
                        .features = QUrl("https://zapateria.example/tarvelo.pdf")};
    openHelp(some);
    EXPECT_EQ(user.reads("TELEFONO:"), "981 000 222");
    EXPECT_FALSE(user.isShown("FAX:") || user.isShown("CORREO:") || user.isShown("GUIA DE LA TIENDA"));
    EXPECT_THAT(opened(pages), ElementsAre("https://zapateria.example/tarvelo.pdf", guide, guide, guide));
    user.press("VOLVER");

    openAbout(some);
    EXPECT_FALSE(user.isShown("TEL:"));
    EXPECT_THAT(opened({"GUIA DE LA TIENDA"}), ElementsAre(guide));
    user.press("VOLVER");
}

TEST_F(HelpBoxes, WhatNothingOpensIsSaidWithTheAddressOrThePlaceToCopy)
{
    desktop.opensLinks = false;
    const auto said = [this](const QString& text) {
        const Message message = user.acknowledge();
        EXPECT_EQ(message, (Message{.text = text, .icon = Icon::Exclamation, .copyable = true}));
    };
    const auto native = [](const QUrl& file) { return QDir::toNativeSeparators(file.toLocalFile()); };

    openHelp(given);
    user.press("ayuda@zapateria.example");
    // With nothing selected, Ctrl+C copies the whole text, and the answer keeps the focus for Enter.
    const QString mail =
        "No se ha podido abrir el programa de correo.\nEscriba a la dirección:\nayuda@zapateria.example";
    EXPECT_EQ(user.copyMessage(), mail);
    ASSERT_TRUE(user.window()->focusWidget());
    EXPECT_EQ(user.window()->focusWidget()->accessibleName(), "ACEPTAR");
    said(mail);
    user.press("CARACTERISTICAS");
    said("No se ha podido abrir el navegador.\nLa dirección de la página es:\n"
         "https://zapateria.example/tarvelo.pdf");
    user.press("VOLVER");

    openAbout({});
    user.press("CONCEPTOS");
    said("No se ha podido abrir el documento.\nPuede abrirlo desde su carpeta:\n"
         + native(QUrl::fromLocalFile(installation.privacyNotice())));
    // Beside the test, unlike beside the program, there is no guide.
    user.press("GUIA DE LA TIENDA");
    said("No se encuentra el documento\n" + native(shopGuide()));
    user.press("VOLVER");
    EXPECT_THAT(desktop.started, IsEmpty());
}

TEST(ShopGuide, LiesBesideTheProgramAsOnePage)
{
    EXPECT_EQ(QFileInfo(shopGuide().toLocalFile()).dir(), QDir(QCoreApplication::applicationDirPath()));
    QFile page(QDir(PROGRAM_FOLDER).filePath("guia.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const std::string html = page.readAll().toStdString();
    EXPECT_THAT(html, HasSubstr("<title>Guía de Tarvelo</title>"));
    EXPECT_THAT(html, HasSubstr("<h2>Copias de seguridad</h2>"));
    // With the Windows form of its steps.
    EXPECT_THAT(html, HasSubstr("tarvelo-setup.exe"));
    // The pictures travel inside it, and no link leads to a document that is not shipped.
    EXPECT_THAT(html, HasSubstr("<img src=\"data:image/png;base64,"));
    const QRegularExpressionMatch local =
        QRegularExpression("(src|href)=\"[^\"#:]+\"").match(QString::fromStdString(html));
    EXPECT_FALSE(local.hasMatch()) << local.captured().toStdString();
}

} // namespace
} // namespace tarvelo
