#include "platform/qt/Component.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/Form.h"

namespace {

using namespace vq;

TEST(Components, OwnerIsApartFromParentAndKeepsCreationOrder) {
    Form form;
    auto* panel = create<QWidget>(&form, &form);
    auto* edit = create<QLineEdit>(&form, panel);  // placed on the panel, owned by the form
    auto* action = create<QAction>(&form, &form);
    auto* timer = create<QTimer>(&form, &form);
    edit->setObjectName("Edit1");
    setTag(action, 7);
    EXPECT_EQ(edit->parentWidget(), panel);
    EXPECT_EQ(owner(edit), &form);
    EXPECT_EQ(components(&form), (std::vector<QObject*>{panel, edit, action, timer}));
    EXPECT_EQ(componentIndex(action), 2);
    EXPECT_EQ(componentIndex(&form), -1);
    EXPECT_EQ(findComponent(&form, "EDIT1"), edit);
    EXPECT_EQ(findComponent(&form, "Edit2"), nullptr);
    EXPECT_EQ(tag(action), 7);
    EXPECT_EQ(tag(timer), 0);
    delete panel;  // takes the edit with it: both leave the owner's list, indexes close up
    EXPECT_EQ(components(&form), (std::vector<QObject*>{action, timer}));
    EXPECT_EQ(componentIndex(timer), 1);
}

// Components die last-created-first; one that dies later finds the earlier ones alive and the later ones
// gone, without touching freed memory.
class Probe : public QObject {
public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Probe() override {
        log_.push_back(name_ + (peer ? " sees peer" : " sees no peer"));
    }
    QPointer<QObject> peer;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(Components, DestructionRunsLastCreatedFirstAndCrossReferencesSurvive) {
    std::vector<std::string> log;
    {
        Form form;
        auto early = std::make_unique<Probe>(log, "early");
        auto late = std::make_unique<Probe>(log, "late");
        early->peer = late.get();
        late->peer = early.get();
        setOwner(early.get(), &form);
        setOwner(late.get(), &form);
        early.release()->setParent(&form);  // the Qt parent would delete in the other order
        late.release()->setParent(&form);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"late sees peer", "early sees no peer"}));
}

TEST(Components, TabOrderIsPerParentAndMovable) {
    Form form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    auto* label = new QLabel(&form);
    auto* c = new QLineEdit(&form);
    EXPECT_EQ(tabList(&form), (std::vector<QWidget*>{a, b, c}));  // labels take no tab position
    EXPECT_EQ(tabOrder(c), 2);
    setTabOrder(c, 0);
    EXPECT_EQ(tabList(&form), (std::vector<QWidget*>{c, a, b}));
    EXPECT_EQ(tabOrder(a), 1);
    auto* d = new QLineEdit(&form);  // a new control takes the next position
    EXPECT_EQ(tabOrder(d), 3);
    EXPECT_FALSE(isWindowed(label));
    EXPECT_FALSE(canFocus(label));
}

}  // namespace
