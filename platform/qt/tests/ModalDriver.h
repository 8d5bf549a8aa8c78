#pragma once
// Drives the next modal window of a test: once it is up, the action runs on it (clicks, keys).
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace vqtest {

inline void onNextModal(std::function<void(QWidget*)> action, int tries = 200) {
    QTimer::singleShot(0, [action = std::move(action), tries]() mutable {
        if (QWidget* w = QApplication::activeModalWidget()) {
            action(w);
        } else if (tries > 0) {
            onNextModal(std::move(action), tries - 1);
        }
    });
}

// A modal window that should not come up (a key that must not open one) is noted and closed, so that it cannot
// hang the test; off once the guard is gone, so that it never closes a later test's window.
class UnexpectedModal {
public:
    UnexpectedModal() {
        onNextModal([on = on_, seen = seen_](QWidget* w) {
            if (!*on) return;
            *seen = true;
            w->close();
        });
    }
    ~UnexpectedModal() { *on_ = false; }
    UnexpectedModal(const UnexpectedModal&) = delete;
    UnexpectedModal& operator=(const UnexpectedModal&) = delete;
    bool shown() const { return *seen_; }

private:
    std::shared_ptr<bool> on_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> seen_ = std::make_shared<bool>(false);
};

// The visible button whose text without "&" is this.
inline QAbstractButton* button(QWidget* w, const QString& text) {
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&').trimmed() == text) return b;
    return nullptr;
}

inline void clickNextModal(const QString& text) {
    onNextModal([text](QWidget* w) {
        if (auto* b = button(w, text)) b->click();
        else w->close();
    });
}

inline void keyNextModal(Qt::Key key) {
    onNextModal([key](QWidget* w) {
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, key);
    });
}

}  // namespace vqtest
