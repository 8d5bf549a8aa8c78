#pragma once
// The shared image lists of the program's controls, made once at program start and released at its end:
// the warning symbols of the check lists, the glyphs of the bit buttons, the client types and the
// statuses of the tax authority's EKA service. All images are 16 x 16 and drawn by the program itself;
// fuchsia is the colour left out when they are drawn.
#include "platform/qt/ImageList.h"

class TdmVitImages {
public:
    TdmVitImages();

    vq::ImageList imlWaarschuwingen{16, 16};  // 11: index = the status kind of a finding (1-10)
    vq::ImageList imlButtonGlyphs{16, 16};    // 66: the glyph kinds' images
    vq::ImageList imlKlantTypen{16, 16};      // 5
    vq::ImageList imlEkaStatussen{16, 16};    // 13
};

// The one module; none before MaakVitImages and after VrijgevenVitImages.
inline TdmVitImages* dmVitImages = nullptr;
// Creates the module once; later calls do nothing.
void MaakVitImages();
void VrijgevenVitImages();

// The colour left out of every picture (fuchsia).
inline constexpr unsigned VitImagesTransparant = 0xFF00FF;
