#pragma once
// The frame's update component: the maker's website, the knowledge service's professional site, and the
// update-check and e-mail alert windows with the product's identification.
#include "mainwindow/VitHoofdFrame.h"

class TVitUpdateOnline : public TVitUpdate {
public:
    TVitUpdateOnline();
    void OpenWebsite() override;
    void OpenRombelnet() override;
    void ToonUpdateCheck() override;
    void ToonEmailAlert() override;
};

// Registers the component with the frame, the news reader with the main form, and the update notice's
// hooks.
void RegistreerUpdateEnNieuws();
