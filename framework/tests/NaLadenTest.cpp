// The after-loading step of the forms: every control's loaded handler once, in creation order, before the
// form is first shown.
#include <string>
#include <vector>

#include "framework/tests/GridHulp.h"
#include "platform/qt/Component.h"

namespace {

TEST(NaLaden, ControlsCreatedInTheBuildLoadOnceInCreationOrderBeforeTheFirstShow) {
    std::vector<std::string> Log;
    ProefGrid* Grid = nullptr;
    auto Form = CreeerForm<TTestForm>([&](TTestForm& T) {
        auto Volg = [&Log, &T](QWidget* W, std::string Naam) {
            vq::component(W).hooks.onLoaded = [&Log, &T, Naam] {
                Log.push_back(Naam + (T.isVisible() ? " zichtbaar" : ""));
            };
        };
        auto* Los = new QWidget(T.Paneel);  // not owned by the form: after the owned ones
        Volg(Los, "los");
        Volg(T.Nieuw<QLineEdit>(), "a");
        Grid = T.Nieuw<ProefGrid>();
        Volg(T.Nieuw<QLineEdit>(), "b");
        Volg(T.Nieuw<QLineEdit>(), "c");
    });
    EXPECT_EQ(Log, (std::vector<std::string>{"a", "b", "c", "los"}));
    EXPECT_EQ(Grid->Geladen, 1);
    ToonActief(*Form);
    Form->runLoaded();  // a second run changes nothing
    EXPECT_EQ(Log.size(), 4u);
    EXPECT_EQ(Grid->Geladen, 1);
    HuidigForm = nullptr;
}

}  // namespace
