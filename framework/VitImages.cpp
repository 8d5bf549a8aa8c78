/*
 * Draws sets of 16 by 16 pixel icons in code instead of loading them, and keeps them in the image
 * lists of one shared module object. Each icon is a small painting function; builder functions
 * return them in vectors, where the position in the vector becomes the image number. The module's
 * constructor runs every painting function on a fuchsia canvas and adds the results to its lists,
 * so reordering a vector renumbers the icons. MaakVitImages has to run before dmVitImages points
 * at a module, and VrijgevenVitImages takes it away again, also when the application object is
 * destroyed.
 */
#include "framework/VitImages.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// Without antialiasing: a blended edge would mix with the fuchsia that is left out and show pink.
using Tekenaar = std::function<void(QPainter&)>;

// The image format has no alpha channel, so the fuchsia fill is the sole mark of what must stay
// see-through. Whatever the painting function leaves untouched keeps that colour.
QImage Teken(const Tekenaar& T) {
    QImage Beeld(16, 16, QImage::Format_RGB32);
    Beeld.fill(QColor(255, 0, 255));
    QPainter P(&Beeld);
    P.setRenderHint(QPainter::Antialiasing, false);
    T(P);
    return Beeld;
}

// Shared palette; the shades come from lighter() and darker(). Do not add pure fuchsia (255, 0,
// 255) here: pixels painted in it could not be told from the background.
const QColor Rood(200, 0, 0), Groen(0, 150, 0), Blauw(0, 70, 200), Geel(250, 210, 0), Oranje(240, 130, 0),
    Grijs(128, 128, 128), DonkerGrijs(64, 64, 64), Wit(255, 255, 255), Zwart(0, 0, 0), Bruin(150, 90, 30),
    LichtGrijs(200, 200, 200);

// A filled circle with a character in it.
Tekenaar Rondje(QColor Vlak, QColor Teken, const char* Tekst) {
    // The capture copies the pointer in Tekst, not the characters, so the text must outlive the
    // returned function. The callers pass string literals, which do.
    return [=](QPainter& P) {
        P.setPen(Vlak.darker(130));
        P.setBrush(Vlak);
        P.drawEllipse(1, 1, 13, 13);
        // An empty text gives a bare disc, on which several warning icons then paint a mark of
        // their own.
        if (!*Tekst) return;
        QFont F("Liberation Sans");
        F.setPixelSize(11);
        F.setBold(true);
        P.setFont(F);
        P.setPen(Teken);
        // The rendering hint set in Teken governs shapes, not text. The character sits inside the
        // filled disc, so soft letter edges blend with Vlak and not with the fuchsia.
        P.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QString::fromLatin1(Tekst));
    };
}

void Vinkje(QPainter& P, QColor K, int Dx = 0, int Dy = 0) {
    P.setPen(QPen(K, 2));
    P.drawPolyline(QPolygon({QPoint(3 + Dx, 8 + Dy), QPoint(6 + Dx, 11 + Dy), QPoint(12 + Dx, 4 + Dy)}));
}

// Marge is the distance of the cross from the sides: with the default 3 the strokes run from (3,
// 3) to (12, 12) and from (12, 3) to (3, 12). The brush is left as it was, because lines do not
// use it.
void Kruis(QPainter& P, QColor K, int Marge = 3) {
    P.setPen(QPen(K, 2));
    P.drawLine(Marge, Marge, 15 - Marge, 15 - Marge);
    P.drawLine(15 - Marge, Marge, Marge, 15 - Marge);
}

// Sets both pen and brush itself, so it can be drawn on top of another figure, as the Close icon
// does. The shaft and head for left mirror those for right.
void Pijl(QPainter& P, QColor K, bool Rechts) {
    P.setPen(K);
    P.setBrush(K);
    if (Rechts) {
        P.drawRect(2, 6, 6, 3);
        P.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 7), QPoint(8, 13)}));
    } else {
        P.drawRect(8, 6, 6, 3);
        P.drawPolygon(QPolygon({QPoint(8, 2), QPoint(2, 7), QPoint(8, 13)}));
    }
}

// The outline cuts off the top right corner from (10, 1) to (13, 4); the two lines afterwards
// complete the folded corner. Pen and brush stay dark grey and white, so a caller that adds
// something sets its own pen.
void Blad(QPainter& P) {
    P.setPen(DonkerGrijs);
    P.setBrush(Wit);
    P.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
    P.drawLine(10, 1, 10, 4);
    P.drawLine(10, 4, 13, 4);
}

void Map(QPainter& P, bool Open) {
    P.setPen(Bruin);
    P.setBrush(Geel);
    P.drawRect(1, 4, 13, 9);
    P.drawRect(1, 2, 5, 2);
    // The open flap is painted over the closed folder in a lighter yellow, still with the brown
    // pen, so it has to come last.
    if (Open) {
        P.setBrush(Geel.lighter(120));
        P.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
    }
}

void Slot(QPainter& P, bool Open) {
    P.setPen(QPen(Grijs, 2));
    P.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 0 with a
    // span of 180 * 16 is the upper half. The open shackle is the closed one moved 3 pixels to the
    // right, past the side of the body.
    if (Open)
        P.drawArc(QRect(7, 1, 7, 9), 0, 180 * 16);
    else
        P.drawArc(QRect(4, 1, 7, 9), 0, 180 * 16);
    P.setPen(Bruin);
    P.setBrush(Geel);
    P.drawRect(2, 7, 10, 7);
}

void Schakel(QPainter& P, bool Los) {
    P.setPen(QPen(Grijs, 2));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(QRect(1, 5, 7, 5), 2, 2);
    // Coupled, the second link starts at x 7 and overlaps the first, which reaches x 8. Uncoupled
    // it starts at x 9, and the red line at x 8 marks the break.
    P.drawRoundedRect(Los ? QRect(9, 5, 6, 5) : QRect(7, 5, 7, 5), 2, 2);
    if (Los) {
        P.setPen(QPen(Rood, 1));
        P.drawLine(8, 2, 8, 13);
    }
}

void Trechter(QPainter& P, bool Uit) {
    P.setPen(DonkerGrijs);
    P.setBrush(Blauw.lighter(150));
    P.drawPolygon(QPolygon({QPoint(1, 2), QPoint(14, 2), QPoint(9, 8), QPoint(9, 14), QPoint(6, 12), QPoint(6, 8)}));
    if (Uit) Kruis(P, Rood, 8);
}

void Ronddraai(QPainter& P, QColor K) {
    P.setPen(QPen(K, 2));
    P.setBrush(Qt::NoBrush);
    // Starts at 30 degrees and runs 300 degrees anticlockwise to 330, which leaves a gap of 60
    // degrees on the right. The arrowhead is painted at the 30 degree end.
    P.drawArc(QRect(2, 2, 11, 11), 30 * 16, 300 * 16);
    P.setPen(K);
    P.setBrush(K);
    P.drawPolygon(QPolygon({QPoint(10, 1), QPoint(14, 5), QPoint(9, 6)}));
}

// An image that the program does not name: a small neutral square.
void Neutraal(QPainter& P) {
    P.setPen(Grijs);
    P.setBrush(LichtGrijs);
    P.drawRect(5, 5, 5, 5);
}

// The position in this list is the warning kind, so a new kind goes at the end. Kind 0 paints
// nothing and yields a fully fuchsia image, which keeps the other kinds at their own number.
std::vector<Tekenaar> Waarschuwingen() {
    return {
        [](QPainter&) {},  // kind 0: no status
        [](QPainter& P) {  // 1 Archief: an archive box
            P.setPen(Bruin.darker(130));
            P.setBrush(Bruin);
            P.drawRect(1, 5, 13, 9);
            P.setBrush(Bruin.lighter(140));
            P.drawRect(0, 2, 15, 3);
            P.setPen(Wit);
            P.drawLine(6, 8, 9, 8);
        },
        Rondje(Blauw, Wit, "i"),  // 2 Ter informatie
        [](QPainter& P) {        // 3 In orde
            // Rondje only returns a painting function; the second pair of brackets runs it at
            // once. It leaves its own dark pen behind, so the pen is set again before the mark.
            Rondje(Groen, Wit, "")(P);
            P.setPen(QPen(Wit, 2));
            P.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 10), QPoint(11, 4)}));
        },
        [](QPainter& P) {  // 4 Rubriek is niet ingevuld: an empty page
            Blad(P);
        },
        [](QPainter& P) {  // 5 Rubriek is ingevuld: a page with lines
            Blad(P);
            P.setPen(Blauw);
            for (int Y = 6; Y <= 12; Y += 2) P.drawLine(5, Y, 11, Y);
        },
        Rondje(Oranje, Wit, "c"),  // 6 Geconverteerde gegevens nog niet getoond
        Rondje(Geel, Zwart, "?"),  // 7 Ongebruikelijke situatie
        [](QPainter& P) {          // 8 Waarschuwing: a warning triangle
            P.setPen(Zwart);
            P.setBrush(Geel);
            P.drawPolygon(QPolygon({QPoint(7, 0), QPoint(15, 14), QPoint(0, 14)}));
            P.setPen(QPen(Zwart, 2));
            P.drawLine(7, 5, 7, 9);
            P.drawPoint(7, 12);
        },
        [](QPainter& P) {  // 9 Fout
            Rondje(Rood, Wit, "")(P);
            P.setPen(QPen(Wit, 2));
            P.drawLine(5, 5, 10, 10);
            P.drawLine(10, 5, 5, 10);
        },
        [](QPainter& P) {  // 10 Geen toegang tot deze pagina
            Rondje(Grijs, Wit, "")(P);
            P.setPen(Wit);
            P.setBrush(Wit);
            // With a one pixel pen Qt draws a rectangle one pixel larger than its width and
            // height, so this bar covers x 4 to 11 and y 7 to 8.
            P.drawRect(4, 7, 7, 1);
        },
    };
}

std::vector<Tekenaar> ButtonGlyphs() {
    // All 66 places, 0 to 65, start with the neutral square, so a number without its own picture
    // still gives an image and later numbers do not shift. An empty std::function here would throw
    // when Teken calls it. The assignments below are not range checked: a number above 65 needs a
    // larger vector.
    std::vector<Tekenaar> G(66, Neutraal);
    G[0] = [](QPainter& P) { Pijl(P, Grijs, true); };  // Ignore: pass by
    G[4] = [](QPainter& P) {                            // Afdrukken: a printer
        P.setPen(DonkerGrijs);
        P.setBrush(Wit);
        // Painted from back to front: the paper going in, the body over its lower edge, then the
        // printed sheet over the body.
        P.drawRect(4, 1, 7, 5);
        P.setBrush(LichtGrijs);
        P.drawRect(1, 6, 13, 6);
        P.setBrush(Wit);
        P.drawRect(4, 10, 7, 4);
    };
    G[7] = [](QPainter& P) { Kruis(P, Rood); };  // Cancel, Abort
    G[10] = [](QPainter& P) { Ronddraai(P, Groen); };  // Retry, Berekenen
    G[11] = [](QPainter& P) { Map(P, false); };        // Bestandsbeheer
    G[12] = [](QPainter& P) {                           // Converteren: two arrows
        P.setPen(Blauw);
        P.setBrush(Blauw);
        P.drawRect(1, 4, 9, 2);
        P.drawPolygon(QPolygon({QPoint(10, 1), QPoint(14, 5), QPoint(10, 9)}));
        P.drawRect(6, 10, 9, 2);
        P.drawPolygon(QPolygon({QPoint(5, 7), QPoint(1, 11), QPoint(5, 15)}));
    };
    G[14] = [](QPainter& P) { Trechter(P, false); };  // Filteren
    G[15] = [](QPainter& P) { Trechter(P, true); };   // Filteren uit
    G[16] = [](QPainter& P) {                          // Stoppen: a stop sign
        P.setPen(Rood.darker(130));
        P.setBrush(Rood);
        P.drawPolygon(QPolygon({QPoint(5, 1), QPoint(10, 1), QPoint(14, 5), QPoint(14, 10), QPoint(10, 14),
                                QPoint(5, 14), QPoint(1, 10), QPoint(1, 5)}));
        P.setPen(Wit);
        P.drawLine(4, 7, 11, 7);
        P.drawLine(4, 8, 11, 8);
    };
    G[19] = Rondje(Blauw, Wit, "?");  // Help
    G[22] = [](QPainter& P) {         // Instellingen: a cog
        // The thick spokes are drawn first, and the disc then covers their crossing, so that just
        // the ends stick out as teeth. The hole is painted white and is therefore opaque, not
        // see-through.
        P.setPen(QPen(Grijs, 3));
        P.drawLine(7, 1, 7, 14);
        P.drawLine(1, 7, 14, 7);
        P.drawLine(3, 3, 12, 12);
        P.drawLine(12, 3, 3, 12);
        P.setPen(DonkerGrijs);
        P.setBrush(LichtGrijs);
        P.drawEllipse(4, 4, 7, 7);
        P.setBrush(Wit);
        P.drawEllipse(6, 6, 3, 3);
    };
    G[27] = [](QPainter& P) { Schakel(P, false); };  // Koppelen
    G[29] = [](QPainter& P) {                         // No: a red bar through a circle
        P.setPen(QPen(Rood, 2));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(2, 2, 11, 11);
        P.drawLine(4, 11, 11, 4);
    };
    G[31] = [](QPainter& P) {  // Nieuw: a new page
        Blad(P);
        P.setPen(Geel.darker(120));
        P.drawLine(1, 1, 5, 5);
        P.drawLine(1, 5, 5, 1);
        P.drawLine(3, 0, 3, 6);
    };
    G[34] = [](QPainter& P) { Vinkje(P, Groen); };  // OK, Yes, All
    G[36] = [](QPainter& P) { Slot(P, true); };      // Ontgrendelen
    G[37] = [](QPainter& P) { Schakel(P, true); };   // Ontkoppelen
    G[38] = [](QPainter& P) { Map(P, true); };       // Openen
    G[45] = [](QPainter& P) {                        // Close: a door with an arrow out
        P.setPen(Bruin.darker(130));
        P.setBrush(Bruin);
        P.drawRect(1, 1, 8, 13);
        // The arrow goes over the door: it starts at x 2 inside it and its tip at x 14 passes the
        // door's right side at x 9.
        Pijl(P, Groen, true);
    };
    G[51] = [](QPainter& P) {  // Uitnemen: an arrow out of a tray
        P.setPen(DonkerGrijs);
        P.setBrush(LichtGrijs);
        P.drawRect(1, 10, 13, 4);
        P.setPen(Blauw);
        P.setBrush(Blauw);
        P.drawRect(6, 4, 3, 6);
        P.drawPolygon(QPolygon({QPoint(3, 5), QPoint(7, 0), QPoint(12, 5)}));
    };
    G[53] = [](QPainter& P) { Slot(P, false); };  // Vergrendelen
    G[54] = [](QPainter& P) {                     // Verwijderen: a waste bin
        P.setPen(DonkerGrijs);
        P.setBrush(LichtGrijs);
        P.drawRect(3, 4, 9, 10);
        P.drawRect(1, 2, 13, 2);
        P.drawLine(6, 6, 6, 12);
        P.drawLine(9, 6, 9, 12);
    };
    G[58] = [](QPainter& P) { Pijl(P, Blauw, true); };   // Volgende pagina
    G[61] = [](QPainter& P) { Pijl(P, Blauw, false); };  // Vorige pagina
    G[63] = [](QPainter& P) {                             // Wijzigen: a pencil
        P.setPen(DonkerGrijs);
        P.setBrush(Geel);
        P.drawPolygon(QPolygon({QPoint(11, 1), QPoint(14, 4), QPoint(5, 13), QPoint(2, 10)}));
        P.setBrush(Zwart);
        P.drawPolygon(QPolygon({QPoint(2, 11), QPoint(4, 13), QPoint(1, 14)}));
    };
    return G;
}

// A person: head and shoulders in a colour.
Tekenaar Persoon(QColor K, bool Twee) {
    return [=](QPainter& P) {
        // Draws one figure, shifted sideways by Dx. The chord's rectangle runs below the image,
        // but only its upper half is drawn, so the shoulders start at y 8 and end flat at about y
        // 14.
        auto Een = [&](int Dx) {
            P.setPen(K.darker(140));
            P.setBrush(K);
            P.drawEllipse(4 + Dx, 1, 6, 6);
            P.drawChord(QRect(1 + Dx, 8, 12, 12), 0, 180 * 16);
        };
        if (Twee) {
            // The second figure is painted over the first: their heads span x 2 to 8 and x 7 to
            // 13. The outer shoulders run past the image and are clipped by the painter.
            Een(-2);
            Een(3);
        } else {
            Een(0);
        }
    };
}

// The position is the image number of the customer type, so the order matters here too.
std::vector<Tekenaar> KlantTypen() {
    return {Persoon(Grijs, false), Persoon(Blauw, false), Persoon(Blauw, true), Persoon(Groen, false),
            [](QPainter& P) {  // a company: a building
                P.setPen(DonkerGrijs);
                P.setBrush(LichtGrijs);
                P.drawRect(3, 1, 9, 13);
                P.setPen(Blauw);
                // Y takes the values 3, 6 and 9; the next, 12, is past the limit. That gives three
                // rows of two windows.
                for (int Y = 3; Y <= 11; Y += 3) {
                    P.drawPoint(6, Y);
                    P.drawPoint(9, Y);
                }
            }};
}

std::vector<Tekenaar> EkaStatussen() {
    // Thirteen statuses, each a circle of its own colour with its number.
    const QColor Kleuren[13] = {Grijs,  LichtGrijs, Blauw,        Blauw.lighter(140), Geel,  Oranje, Groen,
                                Groen.lighter(140), Rood, Rood.lighter(140), Bruin, DonkerGrijs, Zwart};
    std::vector<Tekenaar> E;
    // The bound matches the size of Kleuren, and the two must change together.
    for (int I = 0; I < 13; ++I) {
        const QColor K = Kleuren[I];
        E.push_back([K, I](QPainter& P) {
            P.setPen(K.darker(130));
            P.setBrush(K);
            P.drawEllipse(1, 1, 13, 13);
            QFont F("Liberation Sans");
            // The two-digit numbers 10 to 12 get a smaller font to fit in the circle.
            F.setPixelSize(I >= 10 ? 8 : 10);
            F.setBold(true);
            P.setFont(F);
            // Lightness runs from 0 to 255. LichtGrijs has 200 and gets a black number, Grijs has
            // 128 and gets a white one.
            P.setPen(K.lightness() > 150 ? Zwart : Wit);
            P.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QString::number(I));
        });
    }
    return E;
}

// The filled indicator's pictures, in the order of BitmapNamen: a written and a blank sheet, a lit and a
// dark LED in its grey bezel, a green and a red ball with a highlight.
Tekenaar Lampje(QColor Lens, QColor Glans) {
    // Paints from the outside in: bezel, lens, then three pixels of highlight at the lens's upper
    // left. The unlit LED gets a dull Glans instead of white, so that it does not seem to shine.
    return [=](QPainter& P) {
        P.setPen(DonkerGrijs);
        P.setBrush(LichtGrijs);
        P.drawEllipse(1, 1, 13, 13);
        P.setPen(Lens.darker(150));
        P.setBrush(Lens);
        P.drawEllipse(4, 4, 7, 7);
        P.setPen(Glans);
        P.drawPoint(6, 6);
        P.drawPoint(7, 6);
        P.drawPoint(6, 7);
    };
}

Tekenaar Bal(QColor K) {
    return [=](QPainter& P) {
        P.setPen(K.darker(160));
        P.setBrush(K);
        P.drawEllipse(2, 2, 11, 11);
        // Without a pen the rectangle fills exactly 2 by 2 pixels; an outline would make it 3 by
        // 3. The white pen set afterwards is needed because a point drawn with NoPen does not
        // appear.
        P.setPen(Qt::NoPen);
        P.setBrush(K.lighter(170));
        P.drawRect(5, 4, 2, 2);
        P.setPen(Wit);
        P.drawPoint(5, 4);
    };
}

std::vector<Tekenaar> Bitmaps() {
    // Must keep the order of BitmapNamen, since BitmapIndex turns a name's place there into the
    // image number here.
    return {[](QPainter& P) {  // FILLED: a sheet with lines of text
                Blad(P);
                P.setPen(Blauw);
                // The last line of text, at y 12, stops at x 8 instead of 11, like the end of a
                // paragraph.
                for (int Y = 6; Y <= 12; Y += 2) P.drawLine(5, Y, Y == 12 ? 8 : 11, Y);
            },
            Blad,  // EMPTY: a blank sheet
            Lampje(QColor(0, 230, 0), Wit),                   // LED_ON
            Lampje(QColor(0, 70, 0), QColor(90, 110, 90)),    // LED_OFF
            Bal(Groen),                                       // BALLGREEN
            Bal(Rood)};                                       // BALLRED
}

// Adds the images in vector order, so for a list that starts empty the vector index equals the
// image index. The colour set here is what makes the background painted by Teken disappear, so the
// two belong together.
void Vul(vq::ImageList& Lijst, const std::vector<Tekenaar>& Beelden) {
    Lijst.setTransparentColor(VitImagesTransparant);
    for (const Tekenaar& T : Beelden) Lijst.add(Teken(T));
}

// Owns the one module object; dmVitImages is a plain pointer to the same object and owns nothing.
std::unique_ptr<TdmVitImages> module;

}  // namespace

TdmVitImages::TdmVitImages() {
    Vul(imlWaarschuwingen, Waarschuwingen());
    Vul(imlButtonGlyphs, ButtonGlyphs());
    Vul(imlKlantTypen, KlantTypen());
    Vul(imlEkaStatussen, EkaStatussen());
    Vul(imlBitmaps, Bitmaps());
}

const char* const TdmVitImages::BitmapNamen[6] = {"FILLED", "EMPTY", "LED_ON", "LED_OFF", "BALLGREEN", "BALLRED"};

// Compares exactly, including case: "LED_ON" gives 2, "led_on" gives -1. The loop takes its bound
// from the array, so it follows when names are added.
int TdmVitImages::BitmapIndex(const std::string& Naam) {
    for (int I = 0; I < static_cast<int>(std::size(BitmapNamen)); ++I)
        if (Naam == BitmapNamen[I]) return I;
    return -1;
}

// An unknown name is passed on to the image list as index -1.
QPixmap TdmVitImages::Bitmap(const std::string& Naam) const { return imlBitmaps.pixmap(BitmapIndex(Naam)); }

// Calling it again while the module exists does nothing, so existing pointers to it stay valid. A
// QGuiApplication must exist first, because the icons with characters use fonts and Qt needs the
// application object for those.
void MaakVitImages() {
    if (module) return;
    module = std::make_unique<TdmVitImages>();
    dmVitImages = module.get();
    // Released with the application object, before the window system goes.
    static bool Aangemeld = false;
    // The static flag registers the clean-up just once, however often the module is freed and made
    // again.
    if (!Aangemeld) qAddPostRoutine(VrijgevenVitImages);
    Aangemeld = true;
}

void VrijgevenVitImages() {
    // The shared pointer is cleared before the object goes, so it does not point at a module being
    // destroyed. A second call is harmless, because resetting an empty unique_ptr does nothing.
    dmVitImages = nullptr;
    module.reset();
}
