#pragma once
// The two small dialogs of the file operations: TfrmRename asks a return's new name, TfrmMemo shows what
// an operation is about to do and asks to go on.
#include <string>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

using rt::AnsiString;

class TfrmRename : public vq::Form {
public:
    explicit TfrmRename(QWidget* Parent = nullptr);

    QLabel* LNieuweNaam = nullptr;
    QLineEdit* edRename = nullptr;
    QPushButton* sbDoRename = nullptr;
    QPushButton* bbAnnuleren = nullptr;

    // The field's text, as the caller reads it after OK.
    AnsiString Naam() const;
    void ZetNaam(const AnsiString& Naam);
    void sbDoRenameClick();

protected:
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    std::u32string gezegd_;
};

class TfrmMemo : public vq::Form {
public:
    explicit TfrmMemo(QWidget* Parent = nullptr);

    QPlainTextEdit* Memo = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbAnnuleren = nullptr;

    void ZetRegels(const rt::StringList& Regels);
    rt::StringList Regels() const;
};
