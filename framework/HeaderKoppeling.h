#pragma once
// What the main form and its screens tell the page header: the tabs of the screens, the active tab and
// the breadcrumb of the current contents record. The page header control implements this; the main form
// keeps the header it found in BouwVit and reaches it only through these three calls.
#include <QWidget>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class IVitHeader {
public:
    virtual ~IVitHeader() = default;
    virtual void ZetTabs(const rt::StringList& Tabs) = 0;
    virtual void ZetActiveTab(const rt::AnsiString& Tab) = 0;
    // Elements separated by "\" (contents keys, not file paths).
    virtual void ZetKruimelpad(const rt::AnsiString& Pad) = 0;
};

// The main form's header as the interface above; none while the window has no header.
inline IVitHeader* AlsKop(QWidget* Header) { return dynamic_cast<IVitHeader*>(Header); }
