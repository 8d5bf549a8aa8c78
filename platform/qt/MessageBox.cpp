#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/rt/Cp1252.h"

namespace vq {

int showMessageBox(const std::string& text, MessageKind kind, unsigned buttonSet, const std::string& caption) {
    QMessageBox box;
    box.setText(QString::fromStdString(rt::cp1252::toUtf8(text)));
    box.setWindowTitle(caption.empty() ? QApplication::applicationName()
                                       : QString::fromStdString(rt::cp1252::toUtf8(caption)));
    switch (kind) {
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        case MessageKind::Custom: break;
    }
    struct B { unsigned flag; int id; QMessageBox::StandardButton sb; };
    static const B table[] = {
        {buttons::Yes, id::Yes, QMessageBox::Yes},       {buttons::No, id::No, QMessageBox::No},
        {buttons::Ok, id::Ok, QMessageBox::Ok},          {buttons::Cancel, id::Cancel, QMessageBox::Cancel},
        {buttons::Abort, id::Abort, QMessageBox::Abort}, {buttons::Retry, id::Retry, QMessageBox::Retry},
        {buttons::Ignore, id::Ignore, QMessageBox::Ignore}};
    if (buttonSet == 0) buttonSet = buttons::Ok;
    std::vector<std::pair<QAbstractButton*, int>> made;
    int closeId = 0;
    for (const auto& b : table)
        if (buttonSet & b.flag) {
            made.emplace_back(box.addButton(b.sb), b.id);
            closeId = b.id;
        }
    if (buttonSet & buttons::Cancel) closeId = id::Cancel;
    enterModal();
    box.exec();
    leaveModal();
    for (auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    return closeId;
}

}  // namespace vq
