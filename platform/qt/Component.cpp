/*
 * Extra data is kept for QObjects in a registry keyed by their address, which adds ownership,
 * tags, tab order and hosting without subclassing the widgets. Setters go through component, which
 * creates the entry on first use; readers go through findComponentData and fall back to a default
 * when there is none. The entry goes when its object is destroyed. Ownership here is separate from
 * Qt's parent, while tab order follows the parent's children. Focus movement flattens the
 * per-parent tab lists into one and walks round it.
 */
#include "platform/qt/Component.h"

#include <QLabel>
#include <algorithm>
#include <memory>
#include <unordered_map>

namespace vq {
namespace {

// Each entry is held by pointer, so a ComponentData stays at its address while others are added;
// references from component remain good until the object is destroyed.
std::unordered_map<const QObject*, std::unique_ptr<ComponentData>>& registry() {
    static std::unordered_map<const QObject*, std::unique_ptr<ComponentData>> map;
    return map;
}

void dropFromOwner(const QObject* obj, QObject* owner) {
    if (!owner) return;
    if (auto* d = findComponentData(owner)) {
        auto& v = d->owned;
        // Null entries go as well: QPointers are already cleared when destroyed is emitted, so a
        // dying object can no longer be recognised by its address here.
        v.erase(std::remove_if(v.begin(), v.end(), [obj](const QPointer<QObject>& p) { return p.isNull() || p == obj; }),
                v.end());
    }
}

}  // namespace

ComponentData* findComponentData(const QObject* obj) {
    if (!obj) return nullptr;
    auto it = registry().find(obj);
    return it == registry().end() ? nullptr : it->second.get();
}

ComponentData& component(QObject* obj) {
    auto& slot = registry()[obj];
    if (!slot) {
        slot = std::make_unique<ComponentData>();
        QObject::connect(obj, &QObject::destroyed, [obj] {
            auto it = registry().find(obj);
            if (it == registry().end()) return;
            // Read before the erase, which frees the data holding it. Objects owned by the dying
            // one are not deleted here; that takes destroyOwnedComponents.
            QObject* own = it->second->owner.data();
            registry().erase(it);
            dropFromOwner(obj, own);
        });
    }
    return *slot;
}

// Leaving the old list before joining the new one keeps an object in one owner's list at a time,
// and the early return prevents a double entry. A null owner only detaches.
void setOwner(QObject* obj, QObject* newOwner) {
    auto& d = component(obj);
    if (d.owner == newOwner) return;
    dropFromOwner(obj, d.owner);
    d.owner = newOwner;
    if (newOwner) component(newOwner).owned.emplace_back(obj);
}

QObject* owner(const QObject* obj) {
    auto* d = findComponentData(obj);
    return d ? d->owner.data() : nullptr;
}

// Returns a copy in the order of joining, so a caller can change ownership while going through it.
std::vector<QObject*> components(const QObject* own) {
    std::vector<QObject*> out;
    if (auto* d = findComponentData(own))
        for (auto& p : d->owned)
            if (p) out.push_back(p);
    return out;
}

// Counts live components only; -1 when the object has no owner.
int componentIndex(const QObject* obj) {
    auto list = components(owner(obj));
    auto it = std::find(list.begin(), list.end(), obj);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

QObject* findComponent(const QObject* own, const QString& name) {
    // Without this, an empty name would match the first component that has no name.
    if (name.isEmpty()) return nullptr;
    for (QObject* c : components(own))
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// Deletes from the last owned to the first.
void destroyOwnedComponents(QObject* own) {
    auto* d = findComponentData(own);
    if (!d) return;
    // Taken out first: a dying component may still look at its owner's list.
    while (!d->owned.empty()) {
        QPointer<QObject> last = d->owned.back();
        d->owned.pop_back();
        if (last) delete last.data();
        // Looked up again after each deletion, since a destructor may have caused own itself to
        // go, and its data with it.
        d = findComponentData(own);
        if (!d) return;
    }
}

int tag(const QObject* obj) {
    auto* d = findComponentData(obj);
    return d ? d->tag : 0;
}

void setTag(QObject* obj, int t) { component(obj).tag = t; }

void loaded(QObject* obj) {
    auto* d = findComponentData(obj);
    // The flag stays unset here, so a call made before the handler is assigned does not use up the
    // single run.
    if (!d || d->loaded || !d->hooks.onLoaded) return;  // without a handler there is nothing to run
    d->loaded = true;
    // Runs from a copy, so the handler may replace itself or destroy obj while it is running.
    auto hook = d->hooks.onLoaded;
    hook();
}

// ---- controls

void setHostControl(QWidget* w, QWidget* host) { component(w).host = host; }

QWidget* controlFor(QWidget* w) {
    if (auto* d = findComponentData(w); d && d->host) return d->host;
    return w;
}

// An explicit setting wins; a negative value means none was made, and then everything but a QLabel
// counts as windowed.
bool isWindowed(const QWidget* w) {
    if (!w) return false;
    if (auto* d = findComponentData(w); d && d->windowed >= 0) return d->windowed != 0;
    return qobject_cast<const QLabel*>(w) == nullptr;
}

void setWindowed(QWidget* w, bool windowed) { component(w).windowed = windowed ? 1 : 0; }

// Without an explicit setting, the focus policy decides by its Tab bit. w must not be null.
bool tabStop(const QWidget* w) {
    if (auto* d = findComponentData(w); d && d->tabStop >= 0) return d->tabStop != 0;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

void setTabStop(QWidget* w, bool stop) { component(w).tabStop = stop ? 1 : 0; }

std::vector<QWidget*> tabList(const QWidget* parent) {
    std::vector<QWidget*> out;
    if (!parent) return out;
    // The stored order may still name widgets that have moved to another parent or become
    // windowless; they are filtered out on reading, not removed.
    auto isChild = [parent](const QWidget* c) { return c && c->parentWidget() == parent && !c->isWindow() && isWindowed(c); };
    if (auto* d = findComponentData(parent))
        for (auto& p : d->tabOrder)
            if (isChild(p) && std::find(out.begin(), out.end(), p.data()) == out.end()) out.push_back(p);
    // Children not placed explicitly follow in creation order, as new controls take the next position.
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (isChild(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

int tabOrder(const QWidget* w) {
    auto list = tabList(w ? w->parentWidget() : nullptr);
    auto it = std::find(list.begin(), list.end(), w);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The position counts without w itself: in A, B, C, moving A to 2 gives B, C, A, and any higher
// number does the same. The full list is stored, which also fixes the places of siblings that had
// none.
void setTabOrder(QWidget* w, int position) {
    QWidget* parent = w->parentWidget();
    if (!parent) return;
    auto list = tabList(parent);
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
    position = std::clamp(position, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + position, w);
    auto& order = component(parent).tabOrder;
    order.assign(list.begin(), list.end());
}

// Depth first: a container comes before its children, and these before its next sibling.
static void collectTabOrder(const QWidget* root, std::vector<QWidget*>& out) {
    for (QWidget* c : tabList(root)) {
        out.push_back(c);
        collectTabOrder(c, out);
    }
}

std::vector<QWidget*> tabOrderList(const QWidget* root) {
    std::vector<QWidget*> out;
    collectTabOrder(root, out);
    return out;
}

bool canFocus(const QWidget* w) {
    if (!w || !isWindowed(w) || w->focusPolicy() == Qt::NoFocus) return false;
    const QWidget* top = w->window();
    // isEnabledTo leaves out the window itself, so that is tested separately. Visibility is judged
    // relative to the window, so a control can qualify before the window is shown.
    return w->isEnabledTo(top) && top->isEnabled() && (w == top || w->isVisibleTo(top));
}

QWidget* findNextControl(const QWidget* root, const QWidget* current, bool forward, bool checkTabStop,
                         bool checkParent) {
    auto list = tabOrderList(root);
    if (list.empty()) return nullptr;
    const int n = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    // If current is not in the list, the start is chosen so that the first step lands on index 0
    // going forward, or on n - 1 going back.
    int start = it == list.end() ? (forward ? n - 1 : 0) : static_cast<int>(it - list.begin());
    int i = start;
    do {
        i = forward ? (i + 1) % n : (i == 0 ? n - 1 : i - 1);
        QWidget* c = list[i];
        if (canFocus(c) && (!checkTabStop || tabStop(c)) && (!checkParent || c->parentWidget() == root)) return c;
    } while (i != start);
    return nullptr;
}

bool selectNext(QWidget* root, QWidget* current, bool forward, bool checkTabStop) {
    // With tab stops checked, controls at every depth take part; without, only direct children of
    // root do.
    QWidget* next = findNextControl(root, current, forward, checkTabStop, !checkTabStop);
    if (!next) return false;
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

void bringToFront(QWidget* w) {
    QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!parent) {
        if (w) w->raise();
        return;
    }
    // raise moves w to the end of the parent's children, which tabList reads for unplaced
    // controls, so the present order is stored first.
    auto list = tabList(parent);
    component(parent).tabOrder.assign(list.begin(), list.end());
    w->raise();
}

QWidget* focusedControl(const QWidget* window) {
    auto* d = findComponentData(window);
    return d ? d->focusedControl.data() : nullptr;
}

QWidget* activeControl(const QWidget* window) {
    auto* d = findComponentData(window);
    return d ? d->activeControl.data() : nullptr;
}

// Qt keeps child widgets in stacking order from the bottom up, so the first windowed sibling is
// the lowest. Going right under it puts w above the other windowless controls and below all
// windowed ones; without such a sibling w stays on top.
void stackWindowless(QWidget* w) {
    QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!parent) return;
    w->raise();
    for (QObject* o : parent->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (s && s != w && !s->isWindow() && isWindowed(s)) {
            w->stackUnder(s);
            return;
        }
    }
}

}  // namespace vq
