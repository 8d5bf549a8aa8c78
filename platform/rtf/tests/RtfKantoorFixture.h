#pragma once
// A letter template in the forms office word processors write, by hand after the RTF specification: the
// header and footer kinds, a picture with its fallback, a picture in a shape, lists, a section of its own,
// a border, shading, a merge field, a footnote and a bookmark. Tests read it, check what shows and write
// it back.
#include <QBuffer>
#include <QImage>
#include <string>

namespace rtf::test {

// A small PNG (red left, blue right) as the hexadecimal of a \pict.
inline std::string kantoorPngHex(int width = 4, int height = 2) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) image.setPixel(x, y, x < width / 2 ? 0xFFFF0000 : 0xFF0000FF);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex().toStdString();
}

// The groups the writer must give back as they stand, each as it stands in the template.
inline std::string kantoorField() {
    return R"({\field{\*\fldinst {\rtlch  MERGEFIELD Aanhef }}{\fldrslt {\noproof \'abAanhef\'bb}}})";
}
inline std::string kantoorFootnote() { return R"({\footnote \pard\plain {\super \chftn } Een voetnoot.})"; }
inline std::string kantoorPicture() {
    return "{\\*\\shppict{\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300\n" + kantoorPngHex() +
           "}}{\\nonshppict{\\pict\\wmetafile8\\picw53\\pich53\\picwgoal600\\pichgoal300 010009000003}}";
}
inline std::string kantoorShape() {
    return "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright900\\shpbottom450{\\sp{\\sn shapeType}{\\sv 75}}"
           "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw4\\pich2\\picwgoal900\\pichgoal450 " +
           kantoorPngHex() + "}}}}{\\shprslt {\\*\\do\\dobxcolumn}}}";
}
inline std::string kantoorMetafile() { return R"({\pict\wmetafile8\picw2540\pich1270\picwgoal1440\pichgoal720 0100)"
                                              R"(0900000300}{\*\bkmkstart x}{\*\bkmkend x})"; }

inline std::string kantoorFixture() {
    std::string rtf = R"({\rtf1\ansi\ansicpg1252\deff0\deflang1043
{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss\fcharset0 Arial;}{\f2\fnil\fcharset2 Symbol;}}
{\colortbl;\red0\green0\blue0;\red255\green0\blue0;\red221\green221\blue221;}
{\*\generator Handwerk 1.0;}{\info{\title Sjabloon}{\author Kantoor}}{\*\rsidtbl \rsid123}
{\stylesheet{\ql \f0\fs24 Normal;}{\s1\b\fs32 heading 1;}}
{\*\listtable{\list\listtemplateid5{\listlevel\levelnfc23\levelnfcn23{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f2\fi-360\li720}\listid55}}
{\*\listoverridetable{\listoverride\listid55\listoverridecount0\ls1}}
\paperw12240\paperh15840\margl1800\margr1800\margt1440\margb1440\facingp
\sectd\pgwsxn11906\pghsxn16838\marglsxn1418\margrsxn1134\margtsxn851\margbsxn851\headery709\footery567\titlepg
{\headerr \pard\plain\f1\fs20 Kop alle pagina's\par}
{\headerf \pard\plain\f1\fs20 Kop eerste pagina\par}
{\footerr \pard\plain\f1\fs16 Blad {\field{\*\fldinst { PAGE }}{\fldrslt {1}}}\par}
{\footerf \pard\plain\f1\fs16 Eerste voet\par}
{\headerl \pard\plain Linkerkop\par}
\pard\plain\f0\fs24 Geachte )";
    rtf += kantoorField();
    rtf += R"(,\par
\pard\plain\f0\fs24 Zie de noot{\super \chftn})" + kantoorFootnote() + R"(.\par
\pard\plain\keepn\brdrb\brdrs\brdrw10\brsp20\f0\fs24 Onderrand\par
\pard\plain\cbpat3\shading10000\f0\fs24 Gearceerd\par
\pard\plain Logo )" + kantoorPicture() + R"(\par
\pard\plain Vorm )" + kantoorShape() + R"(\par
\pard\plain Oud )" + kantoorMetafile() + R"(\par
{\listtext\pard\plain\f2 \'b7\tab}\pard\plain\fi-360\li720\ls1 Nieuw punt\par
{\pntext\pard\plain\f2 \'b7\tab}\pard\plain\fi-360\li720{\*\pn \pnlvlblt\pnf2\pnindent360{\pntxtb \'b7}}Oud punt\par
\pard\plain Slot\par
})";
    return rtf;
}

}  // namespace rtf::test
