/*
 * Drives KiesBestand through the real file dialog, first accepting a file and then cancelling. It
 * checks that the filter and start folder arrive in the dialog and that the chosen path comes
 * back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "foundation/Starten.h"
#include "foundation/ui/QtDiensten.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

TEST(BestandKiezer, KiesBestandUsesTheFileDialogWithTheFilterAndStartFolder) {
    QTemporaryDir map;
    QFile f(map.path() + "/jansen.vit");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    RegistreerQtDiensten();
    QStringList filters;
    QString start;
    vqtest::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        filters = d->nameFilters();
        start = d->directory().absolutePath();
        d->selectFile(map.path() + "/jansen.vit");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    rt::AnsiString gekozen;
    KiesBestand("", "Aangiften", "vit", 0, map.path().toStdString(), gekozen);
    EXPECT_EQ(gekozen, (map.path() + "/jansen.vit").toStdString());
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters[0].startsWith("Aangiften"));
    EXPECT_TRUE(filters[0].endsWith("(*.vit)"));
    EXPECT_EQ(start, QDir(map.path()).absolutePath());

    vqtest::onNextModal([](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); });
    KiesBestand("", "Aangiften", "vit", 0, map.path().toStdString(), gekozen);
    // Cancelling empties the result; the path from the first round doesn't survive.
    EXPECT_EQ(gekozen, "");
    // The hooks are process-wide and would stay set for later tests.
    ZetBestandKiezer({});
    ZetMeldingPresenter({});
}

}  // namespace
