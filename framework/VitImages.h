#pragma once
// The shared image lists of the program's controls, made once at program start and released at its end:
// the warning symbols of the check lists, the glyphs of the bit buttons, the client types and the
// statuses of the tax authority's EKA service; and the program's named pictures, which controls load by
// name (the filled indicator's). All images are 16 x 16 and drawn by the program itself; fuchsia is the
// colour left out when they are drawn.
#include <QPixmap>
#include <string>

#include "platform/qt/ImageList.h"

class TdmVitImages {
public:
    TdmVitImages();

    vq::ImageList imlWaarschuwingen{16, 16};  // 11: index = the status kind of a finding (1-10)
    vq::ImageList imlButtonGlyphs{16, 16};    // 66: the glyph kinds' images
    vq::ImageList imlKlantTypen{16, 16};      // 5
    vq::ImageList imlEkaStatussen{16, 16};    // 13
    vq::ImageList imlBitmaps{16, 16};         // 6: the named pictures, in the order of BitmapNamen

    // The named pictures: "FILLED", "EMPTY" (paper), "LED_ON", "LED_OFF" (a LED), "BALLGREEN", "BALLRED".
    static const char* const BitmapNamen[6];
    // The index of a named picture in imlBitmaps; -1 for a name the module does not hold.
    static int BitmapIndex(const std::string& Naam);
    // The named picture with fuchsia left out, ready to draw; a null pixmap for an unknown name.
    QPixmap Bitmap(const std::string& Naam) const;
};

// The one module; none before MaakVitImages and after VrijgevenVitImages.
inline TdmVitImages* dmVitImages = nullptr;
// Creates the module once; later calls do nothing.
void MaakVitImages();
void VrijgevenVitImages();

// The colour left out of every picture (fuchsia).
inline constexpr unsigned VitImagesTransparant = 0xFF00FF;
