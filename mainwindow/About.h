#pragma once
// The start-up splash and the about box: one borderless form with the program's picture, the version and
// a credits panel. In the about role the three link buttons show.
#include "platform/qt/Form.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;
class TVitKrediet;

class TfrmAbout : public vq::Form {
public:
    // About role: the link buttons show.
    explicit TfrmAbout(QWidget* Parent = nullptr, bool AboutRol = false);

    QLabel* imBas = nullptr;
    QLabel* Lversie = nullptr;
    QPushButton* sbVoorw = nullptr;
    QPushButton* sbService = nullptr;
    QPushButton* sbSoftWare = nullptr;
    QLabel* NewLabel1 = nullptr;
    QWidget* VitPanel1 = nullptr;
    QLabel* LWErkmee = nullptr;
    TVitKrediet* VitKrediet1 = nullptr;

    void FormActivate();
    void NewLabel1Click();
    void sbSoftWareClick(QPushButton* Knop);

protected:
    void keyPress(char& Key) override;
    void keyDown(vq::KeyInfo& K) override;
    void doShow() override;
    bool eventFilter(QObject* O, QEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;

private:
    void Sluit();
};

// "Classic   Versie " + the version text.
std::string VersieTekst();
