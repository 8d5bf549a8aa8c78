#include "platform/qt/Tekst.h"

#include "platform/rt/Cp1252.h"

namespace vq {

QString qs(std::string_view ansi) { return QString::fromStdString(rt::cp1252::toUtf8(ansi)); }

std::string ansi(const QString& s, bool* ok) { return rt::cp1252::fromUtf8(s.toStdString(), ok); }

}  // namespace vq
