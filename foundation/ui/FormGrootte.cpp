/*
 * Restores and stores the size, position and maximized state of a form in a section of an ini
 * file. Reading fits the stored values to the present screen, so a form saved on a larger screen
 * stays reachable.
 */
#include "foundation/ui/FormGrootte.h"

#include <algorithm>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"

void LeesFormGrootte(QWidget* Form, const rt::IniFile& Ini, std::string_view Sectie) {
    // A form already maximized, minimized or full screen is left as it is.
    if (!Form || (Form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return;
    const QSize Scherm = vq::screenSize();
    int W = Ini.readInteger(Sectie, BreedteSleutel, Form->width());
    int H = Ini.readInteger(Sectie, "Hoogte", Form->height());
    W = std::max(30, std::min(W, Scherm.width()));
    H = std::max(30, std::min(H, Scherm.height()));
    int X = Ini.readInteger(Sectie, "PosX", Form->geometry().x());
    int Y = Ini.readInteger(Sectie, "PosY", Form->geometry().y());
    // The outer max makes 0 win. On a screen 1920 wide, a form of 800 stored at 1500 moves to
    // 1120, so that its right edge fits.
    X = std::max(0, std::min(X, Scherm.width() - W));
    Y = std::max(0, std::min(Y, Scherm.height() - H));
    if (rt::sameText(Ini.readString(Sectie, "WindowsState", ""), "Maximaal")) {
        Form->setGeometry(X, Y, Scherm.width(), Scherm.height());
        Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
        return;
    }
    Form->setGeometry(X, Y, W, H);
}

void SchrijfFormGrootte(const QWidget* Form, rt::IniFile& Ini, std::string_view Sectie) {
    if (!Form) return;
    bool Gelukt;
    // Only the state is written, so the size and position of the last normal window stay in the
    // file.
    if (Form->windowState() & Qt::WindowMaximized) {
        Gelukt = Ini.writeString(Sectie, "WindowsState", "Maximaal");
    } else {
        const QRect G = Form->geometry();
        // Writing stops at the first failure, and one message then covers them all.
        Gelukt = Ini.writeString(Sectie, "WindowsState", "Normaal") && Ini.writeInteger(Sectie, BreedteSleutel, G.width()) &&
                 Ini.writeInteger(Sectie, "Hoogte", G.height()) && Ini.writeInteger(Sectie, "PosX", G.x()) &&
                 Ini.writeInteger(Sectie, "PosY", G.y());
    }
    if (!Gelukt)
        ToonMelding("Fout bij schrijven naar " + Ini.fileName() + "\n\r" + "Is het bestand soms Alleen-lezen (Read-only)?",
                    mtError, mbOK, 205);
}
