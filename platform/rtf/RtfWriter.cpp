/*
 * Turns a document's texts, tables, lists and pictures into lines of RTF. The order in write()
 * matters: lists are numbered first, then all paragraphs are rendered to strings, and only then
 * are the font, colour and list tables put out ahead of them, because rendering a run may add
 * fonts and colours. Those additions go to the composer's own copies, so the document stays as it
 * was. Each paragraph passes from its block format through paraWords and from its fragments
 * through run, keptGroup or pictureOf. Content kept as raw RTF is put back as it stands instead of
 * being built anew.
 */
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <array>
#include <map>
#include <set>
#include <unordered_map>
#include <climits>
#include <cmath>

#include "platform/rt/Cp1252.h"
#include "platform/rtf/RtfDocument.h"

namespace rtf {

namespace {

// RTF measures in twips, 20 to a point, so 0.75 points becomes 15; halves round away from zero.
int pointsToTwips(double points) { return static_cast<int>(std::lround(points * 20)); }

class RtfComposer {
public:
    // Slot 0 is the automatic colour and has to exist: colorIndex counts down from size() - 1 to
    // 1, and with an empty vector that unsigned subtraction would wrap.
    explicit RtfComposer(const RtfDocument& doc) : doc_(doc), fonts_(doc.fonts), colors_(doc.colors) {
        if (colors_.empty()) colors_.push_back(QColor());
    }

    rt::StringList write() {
        // All five texts share one list table, and paraWords looks numbers up in listNumbers_, so
        // this has to finish before the first paragraph is rendered.
        for (const QTextDocument* d : {&doc_.header(), &doc_.firstHeader(), &doc_.footer(), &doc_.firstFooter(), &doc_.body()})
            numberLists(*d);
        std::vector<std::string> groups;
        // Renders a header or footer into one group and holds it back in groups, since its fonts
        // and colours must be in the tables before those are written.
        auto part = [&](const char* word, bool has, const QTextDocument& d) {
            if (!has) return;
            std::string g = std::string("{\\") + word + " ";
            for (const std::string& line : paragraphs(d)) g += line;
            g += "}";
            groups.push_back(std::move(g));
        };
        part("header", doc_.hasHeader, doc_.header());
        part("headerf", doc_.hasFirstHeader, doc_.firstHeader());
        part("footer", doc_.hasFooter, doc_.footer());
        part("footerf", doc_.hasFirstFooter, doc_.firstFooter());
        // The last step that may add fonts or colours; from here on the tables are final.
        const std::vector<std::string> body = paragraphs(doc_.body());

        rt::StringList out;
        out.add("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff" + std::to_string(doc_.defaultFont) + "\\deftab" +
                std::to_string(doc_.defaultTab) + "\\deflang" + std::to_string(doc_.defaultLanguage));
        std::string fonts = "{\\fonttbl";
        for (const FontEntry& f : fonts_) {
            fonts += "{\\f" + std::to_string(f.number) + "\\" + (f.family.empty() ? std::string("fnil") : f.family) +
                     "\\fcharset" + std::to_string(f.charset);
            if (f.pitch >= 0) fonts += "\\fprq" + std::to_string(f.pitch);
            fonts += " " + escapeAnsi(f.name) + ";}";
        }
        out.add(fonts + "}");
        // The lone semicolon is entry 0, the automatic colour, which is why the loop starts at 1.
        std::string colors = "{\\colortbl;";
        for (size_t i = 1; i < colors_.size(); ++i) {
            const QColor& c = colors_[i];
            // An invalid colour still gets its semicolon; leaving it out would shift the index of
            // each colour after it.
            if (c.isValid())
                colors += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
                          std::to_string(c.blue());
            colors += ";";
        }
        out.add(colors + "}");
        if (!listLevels_.empty()) {
            std::string table = "{\\*\\listtable";
            std::string overrides = "{\\*\\listoverridetable";
            // List, template and override all carry the same number, so \ls3 in a paragraph leads
            // through override 3 to list 3.
            for (const auto& [ls, levels] : listLevels_) {
                table += "{\\list\\listtemplateid" + std::to_string(ls) + "\\listsimple0";
                // With \listsimple0 a list has nine levels, so levels that no paragraph uses are
                // written too, as bullets.
                for (int level = 0; level < 9; ++level) table += listLevel(levels[level], level);
                table += "{\\listname ;}\\listid" + std::to_string(ls) + "}";
                overrides += "{\\listoverride\\listid" + std::to_string(ls) + "\\listoverridecount0\\ls" + std::to_string(ls) + "}";
            }
            out.add(table + "}");
            out.add(overrides + "}");
        }
        const PageSetup& p = doc_.page;
        std::string page = "\\paperw" + std::to_string(p.paperWidth) + "\\paperh" + std::to_string(p.paperHeight);
        if (p.landscape) page += "\\landscape";
        page += "\\margl" + std::to_string(p.marginLeft) + "\\margr" + std::to_string(p.marginRight) + "\\margt" +
                std::to_string(p.marginTop) + "\\margb" + std::to_string(p.marginBottom) + "\\headery" +
                std::to_string(p.headerY) + "\\footery" + std::to_string(p.footerY);
        if (p.titlePage) page += "\\titlepg";
        out.add(page);
        for (std::string& g : groups) out.add(std::move(g));
        for (const std::string& line : body) out.add(line);
        out.add("}");
        return out;
    }

private:
    // For text that is already in bytes, such as the font names; document text goes through
    // appendText.
    static std::string escapeAnsi(const std::string& s) {
        std::string out;
        for (unsigned char c : s) appendByte(out, c);
        return out;
    }

    // The parameter is unsigned so that c >> 4 stays within the hex digits for high bytes: 0xE9
    // becomes \'e9. Braces and the backslash are escaped because a bare one would change the group
    // structure.
    static void appendByte(std::string& out, unsigned char c) {
        static const char hex[] = "0123456789abcdef";
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x80 || c < 0x20) {
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }

    // Writes text so that no character can be read as RTF syntax. With symbol set, characters are
    // turned into the symbol font's own bytes instead of Windows-1252, so the flag must come from
    // charWords for the same run.
    static void appendText(std::string& out, const QString& text, bool symbol) {
        // Whole code points, so that a surrogate pair reaches the loop as one value.
        const QList<uint> codes = text.toUcs4();
        for (uint u : codes) {
            switch (u) {
            // The space ends the control word and is swallowed by the reader; without it, letters
            // that follow would join the word.
            case '\t': out += "\\tab "; continue;
            case 0x2028: case '\n': out += "\\line "; continue;
            case 0x00A0: out += "\\~"; continue;
            case 0x00AD: out += "\\-"; continue;
            case 0x2011: out += "\\_"; continue;
            default: break;
            }
            // The remaining control characters are dropped, not escaped.
            if (u < 0x20) continue;
            unsigned char b = 0;
            bool ok = false;
            if (symbol) ok = symbolFromUnicode(u, b);
            else b = rt::cp1252::fromUnicode(u, &ok);
            if (ok && (u >= 0x80 || b < 0x80)) {
                appendByte(out, b);
                continue;
            }
            // Outside Windows-1252: Unicode with one "?" for readers that know no \u.
            auto unicode = [&](uint v) { out += "\\u" + std::to_string(static_cast<int16_t>(v)) + "?"; };
            if (u > 0xFFFF) {
                unicode(0xD800 + ((u - 0x10000) >> 10));
                unicode(0xDC00 + ((u - 0x10000) & 0x3FF));
            } else {
                unicode(u);
            }
        }
    }

    // Finds the number of a font by name, adding a table entry when there is none. The lookup is
    // by Windows-1252 bytes, the form in which the table holds its names, so the name is converted
    // first.
    int fontNumber(const QString& name) {
        // Asked for every run: the table's names once in a map.
        if (fontByName_.empty())
            for (auto f = fonts_.rbegin(); f != fonts_.rend(); ++f) fontByName_[f->name] = f->number;
        const std::string ansi = rt::cp1252::fromUtf8(name.toStdString());
        if (auto at = fontByName_.find(ansi); at != fontByName_.end()) return at->second;
        // The number after the largest; a read table may hold the largest number there is, and then the
        // lowest number no font has.
        std::set<int> used;
        for (const FontEntry& f : fonts_) used.insert(f.number);
        int next = 0;
        // With numbers 0 and 3 in use, next is 4. If INT_MAX is taken, next stays 0 and the loop
        // below climbs to the first gap, which avoids overflowing the addition.
        if (!used.empty() && *used.rbegin() < INT_MAX) next = std::max(0, *used.rbegin() + 1);
        while (used.count(next)) ++next;
        fonts_.push_back({next, ansi, {}, 0, -1});
        fontByName_[ansi] = next;
        return next;
    }

    // Returns an index of 1 or more, never the automatic entry 0. The key is rgb(), which leaves
    // out alpha, so colours that differ only in transparency share an entry.
    int colorIndex(const QColor& c) {
        if (colorByRgb_.empty())
            for (size_t i = colors_.size() - 1; i >= 1; --i)
                if (colors_[i].isValid()) colorByRgb_[colors_[i].rgb()] = static_cast<int>(i);
        if (auto at = colorByRgb_.find(c.rgb()); at != colorByRgb_.end()) return at->second;
        // The vector and the map must grow together: the map is filled from the vector only while
        // it is empty.
        colors_.push_back(c);
        colorByRgb_[c.rgb()] = static_cast<int>(colors_.size()) - 1;
        return static_cast<int>(colors_.size()) - 1;
    }

    // Gives the control words alone, without braces or a closing space; callers add those. An
    // empty result means the run needs no group. It also sets symbol, which decides how the run's
    // text has to be encoded, so it has to be called before appendText.
    std::string charWords(const QTextCharFormat& f, bool& symbol) {
        std::string w;
        symbol = false;
        if (f.hasProperty(FontName)) {
            const int n = fontNumber(f.stringProperty(FontName));
            w += "\\f" + std::to_string(n);
            // Looked up only after fontNumber, since that may append to fonts_ and so move its
            // entries.
            if (const FontEntry* e = findFont(n)) symbol = e->charset == 2 || rt::sameText(e->name, "Symbol");
        }
        // \fs counts half points, so 10.5 points is written as 21.
        if (f.hasProperty(QTextFormat::FontPointSize)) w += "\\fs" + std::to_string(std::lround(f.fontPointSize() * 2));
        // RTF knows bold only as on or off; weights from DemiBold up count as on.
        if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold) w += "\\b";
        if (f.fontItalic()) w += "\\i";
        if (f.fontUnderline()) w += "\\ul";
        if (f.fontStrikeOut()) w += "\\strike";
        if (f.boolProperty(DoubleStrike)) w += "\\striked1";
        if (f.fontCapitalization() == QFont::AllUppercase) w += "\\caps";
        else if (f.fontCapitalization() == QFont::SmallCaps) w += "\\scaps";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) w += "\\super";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) w += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            w += "\\cf" + std::to_string(colorIndex(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
            // \chcbpat is what word processors read as a run's shading; \cb stays for the editor's own reading
            // (RtfKleurCodesOmzetten turns it into \highlight for files) and for older readers.
            const std::string n = std::to_string(colorIndex(f.background().color()));
            w += "\\chcbpat" + n + "\\cb" + n;
        }
        return w;
    }

    // The pointer is good only until fonts_ next grows.
    const FontEntry* findFont(int n) const {
        for (const FontEntry& f : fonts_)
            if (f.number == n) return &f;
        return nullptr;
    }

    // Every list its \ls number: the lists of one RTF list keep theirs, the others get one each.
    void numberLists(const QTextDocument& d) {
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            const QTextList* l = b.textList();
            // A list appears once for each of its paragraphs; only the first meeting counts.
            if (!l || listNumbers_.count(l)) continue;
            const QTextListFormat f = l->format();
            int ls = f.intProperty(ListNumber);
            if (ls <= 0) {
                // Takes the lowest free number: if 1 is already in listLevels_ and 2 belongs to a
                // list further down this text, the new list gets 3.
                ls = 1;
                while (listLevels_.count(ls) || usedListNumber(d, ls)) ++ls;
            }
            listNumbers_[l] = ls;
            auto& levels = listLevels_[ls];
            // Qt's indents count from 1 and RTF's levels from 0. Deeper indents than 9 share level
            // 8, as the array has nine places.
            const int level = std::clamp(f.indent() - 1, 0, 8);
            // The first list met at a level defines it; later lists with the same number and level
            // do not change it.
            if (levels[level].style() == QTextListFormat::ListStyleUndefined) levels[level] = f;
        }
    }

    // A number read from a document's own lists stays theirs.
    bool usedListNumber(const QTextDocument& d, int ls) const {
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            if (const QTextList* l = b.textList(); l && l->format().intProperty(ListNumber) == ls) return true;
        return false;
    }

    // Builds one level's definition. Its text is a counted string: a length byte, then the
    // characters, with the byte \'0N standing for the number of level N.
    static std::string listLevel(const QTextListFormat& f, int level) {
        const QTextListFormat::Style style =
            f.style() == QTextListFormat::ListStyleUndefined ? QTextListFormat::ListDisc : f.style();
        int nfc = 23;
        switch (style) {
        case QTextListFormat::ListDecimal: nfc = 0; break;
        case QTextListFormat::ListUpperRoman: nfc = 1; break;
        case QTextListFormat::ListLowerRoman: nfc = 2; break;
        case QTextListFormat::ListUpperAlpha: nfc = 3; break;
        case QTextListFormat::ListLowerAlpha: nfc = 4; break;
        default: break;
        }
        std::string text;
        std::string numbers;
        // A bullet is a single character, hence the length byte 01, and there is no number whose
        // place must be told.
        if (nfc == 23) {
            const char* bullet = style == QTextListFormat::ListCircle ? "o" : style == QTextListFormat::ListSquare ? "\\u9642 ?" : "\\u8226 ?";
            text = std::string("\\'01") + bullet;
        } else {
            std::string prefix, suffix;
            appendText(prefix, f.numberPrefix(), false);
            // An absent suffix means a full stop, while one set to empty means none; the length
            // below makes the same distinction and must stay in step with this line.
            appendText(suffix, f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix() : QStringLiteral("."), false);
            const int length = static_cast<int>(f.numberPrefix().size() + 1 +
                                                 (f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix().size() : 1));
            static const char hex[] = "0123456789abcdef";
            // For a decimal level 0 with the default suffix this gives \'02\'00. and for "(" and
            // ")" around it \'03(\'00).
            text = std::string("\\'") + hex[(length >> 4) & 15] + hex[length & 15] + prefix + "\\'0" +
                   static_cast<char>('0' + level) + suffix;
            // The place of the number within the text, counted from 1: 01 without a prefix, 02
            // after "(".
            numbers = "\\'" + std::string(1, hex[(f.numberPrefix().size() + 1) >> 4 & 15]) + hex[(f.numberPrefix().size() + 1) & 15];
        }
        // The first level is indented by 720 twips and each further one by 360 more, with the
        // number hanging 360 to the left.
        const int li = 360 * (level + 2);
        return "{\\listlevel\\levelnfc" + std::to_string(nfc) + "\\levelnfcn" + std::to_string(nfc) +
               "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0{\\leveltext" + text +
               ";}{\\levelnumbers" + numbers + ";}\\fi-360\\li" + std::to_string(li) + "\\lin" + std::to_string(li) + " }";
    }

    // Starts with \pard\plain, which clears what the paragraph before had set; that is why values
    // at their default can be left out below. Reads listOf_ and listIndentWidth_, which
    // paragraph() sets just before the call.
    std::string paraWords(const QTextBlockFormat& f, bool inTable) {
        std::string w = inTable ? "\\pard\\plain\\intbl" : "\\pard\\plain";
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight) w += "\\qr";
        else if (a & Qt::AlignHCenter) w += "\\qc";
        else if (a & Qt::AlignJustify) w += "\\qj";
        auto length = [&](const char* word, double points) {
            if (const int t = pointsToTwips(points); t != 0) w += std::string("\\") + word + std::to_string(t);
        };
        if (listOf_) {
            // The list's own indent (its level) and the paragraph's margin beyond it.
            const double indent = listOf_->format().indent() * listIndentWidth_ * 0.75;
            w += "\\li" + std::to_string(pointsToTwips(f.leftMargin() + indent));
        } else {
            length("li", f.leftMargin());
        }
        length("ri", f.rightMargin());
        length("fi", f.textIndent());
        length("sb", f.topMargin());
        length("sa", f.bottomMargin());
        switch (f.lineHeightType()) {
        // The sign tells the kinds apart: a positive \sl is a minimum height, a negative one an
        // exact height.
        case QTextBlockFormat::MinimumHeight: w += "\\sl" + std::to_string(pointsToTwips(f.lineHeight())) + "\\slmult0"; break;
        case QTextBlockFormat::FixedHeight: w += "\\sl-" + std::to_string(pointsToTwips(f.lineHeight())) + "\\slmult0"; break;
        case QTextBlockFormat::ProportionalHeight:
            // Proportional spacing counts 240 as single, so 150 % gives \sl360; 100 % is the
            // default after \pard.
            if (f.lineHeight() != 100)
                w += "\\sl" + std::to_string(std::lround(f.lineHeight() * 240 / 100)) + "\\slmult1";
            break;
        default: break;
        }
        // The kind's word applies to the \tx that follows it, so it has to come first; a left stop
        // has no such word.
        for (const QTextOption::Tab& t : rtfTabPositions(f)) {
            if (t.type == QTextOption::RightTab) w += "\\tqr";
            else if (t.type == QTextOption::CenterTab) w += "\\tqc";
            else if (t.type == QTextOption::DelimiterTab) w += "\\tqdec";
            w += "\\tx" + std::to_string(pointsToTwips(t.position));
        }
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            w += "\\cbpat" + std::to_string(colorIndex(f.background().color()));
        // The level is clamped as in numberLists, so it names the level whose definition was
        // stored there.
        if (listOf_)
            w += "\\ls" + std::to_string(listNumbers_[listOf_]) + "\\ilvl" + std::to_string(std::clamp(listOf_->format().indent() - 1, 0, 8));
        // Paragraph words kept as text go in last, after those built from the format.
        if (f.hasProperty(ParagraphWords)) w += f.stringProperty(ParagraphWords).toLatin1().toStdString();
        return w;
    }

    // Writes one piece of text in one format. A group keeps the format from reaching the text
    // after it; without control words none is needed.
    void run(std::string& line, const QTextCharFormat& cf, const QString& frag) {
        bool symbol = false;
        const std::string words = charWords(cf, symbol);
        std::string text;
        appendText(text, frag, symbol);
        if (cf.hasProperty(FieldInstruction)) {
            // A field holds its instruction and its shown result apart: the text becomes the
            // result, and \* lets readers that do not know the instruction group skip it.
            line += "{\\field{\\*\\fldinst {";
            appendText(line, " " + cf.stringProperty(FieldInstruction) + " ", false);
            line += "}}{\\fldrslt {" + (words.empty() ? text : words + " " + text) + "}}}";
        } else if (words.empty()) {
            line += text;
        } else {
            line += "{" + words + " " + text + "}";
        }
    }

    // The runs of one kept group in a row: the group as read, and text typed before or after its result.
    QTextBlock::iterator keptGroup(std::string& line, QTextBlock::iterator it) {
        const QTextCharFormat first = it.fragment().charFormat();
        const int number = first.intProperty(RawGroupNumber);
        QString shown;
        QTextCharFormat last = first;
        // One group may lie in several fragments, so their texts are joined before being compared
        // with the result as read.
        while (!it.atEnd() && it.fragment().charFormat().intProperty(RawGroupNumber) == number) {
            shown += it.fragment().text();
            last = it.fragment().charFormat();
            ++it;
        }
        const QString result = first.stringProperty(RawGroupText);
        // Takes the format by copy and strips the group and field marks, so that typed text is
        // written as ordinary text and not as a second field.
        auto plain = [](QTextCharFormat f) {
            for (int p : {int(RawObject), int(RawGroupNumber), int(RawGroupText), int(FieldInstruction)}) f.clearProperty(p);
            return f;
        };
        QString before, after;
        if (!result.isEmpty() && shown != result) {
            // With a result of "12", shown text "12a" leaves "a" to write after the group and
            // "a12" leaves "a" to write before it.
            if (shown.startsWith(result)) after = shown.mid(result.size());
            else if (shown.endsWith(result)) before = shown.left(shown.size() - result.size());
        }
        if (!before.isEmpty()) run(line, plain(first), before);
        bool symbol = false;
        const std::string words = charWords(plain(first), symbol);
        const std::string rtf = first.stringProperty(RawObject).toLatin1().toStdString();
        // The kept RTF is put in unescaped, as it is markup already; the outer group only lends it
        // the run's format.
        line += words.empty() ? rtf : "{" + words + " " + rtf + "}";
        if (!after.isEmpty()) run(line, plain(last), after);
        return it;
    }

    // A picture the reader did not read (the editor's): as PNG.
    static std::string pictureOf(const QTextDocument& d, const QTextImageFormat& f) {
        const QImage image = d.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        // With no image under that name the picture adds nothing to the line.
        if (image.isNull()) return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Without a set size, pixels count as 96 to the inch: 96 pixels give 72 points, or a goal
        // of 1440 twips. \picw and \pich stay in pixels.
        const double w = f.width() > 0 ? f.width() : image.width() * 72.0 / 96.0;
        const double h = f.height() > 0 ? f.height() : image.height() * 72.0 / 96.0;
        std::string out = "{\\pict\\pngblip\\picw" + std::to_string(image.width()) + "\\pich" +
                          std::to_string(image.height()) + "\\picwgoal" + std::to_string(pointsToTwips(w)) +
                          "\\pichgoal" + std::to_string(pointsToTwips(h)) + "\r\n";
        out += png.toHex().toStdString();
        out += "}";
        return out;
    }

    // Gives the top level of one text in reading order, one string for each paragraph; a table
    // adds several strings for each row.
    std::vector<std::string> paragraphs(const QTextDocument& d) {
        std::vector<std::string> lines;
        const QTextFrame* root = d.rootFrame();
        for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* f = it.currentFrame()) {
                frame(lines, d, *f, false);
                continue;
            }
            const QTextBlock b = it.currentBlock();
            // A text document that begins with a table has an empty paragraph before it, which RTF has not.
            if (b == d.begin() && b.length() == 1) {
                QTextFrame::iterator next = it;
                ++next;
                if (!next.atEnd() && next.currentFrame()) continue;
            }
            lines.push_back(paragraph(d, b, false, false));
        }
        return lines;
    }

    // A frame: a table as RTF's rows; inside a cell, or any other frame, its paragraphs only.
    void frame(std::vector<std::string>& lines, const QTextDocument& d, const QTextFrame& f, bool inTable) {
        if (const auto* t = qobject_cast<const QTextTable*>(&f); t && !inTable) return table(lines, d, *t);
        for (QTextFrame::iterator it = f.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* inner = it.currentFrame()) frame(lines, d, *inner, inTable);
            else lines.push_back(paragraph(d, it.currentBlock(), inTable, false));
        }
    }

    // Writes each row as a definition (\trowd with one \cellx for each grid column), then the
    // cells' contents, then \row. The definition and the contents must name the same number of
    // cells, which is why both come from the one walk that fills cells.
    void table(std::vector<std::string>& lines, const QTextDocument& d, const QTextTable& t) {
        const QTextTableFormat tf = t.format();
        const int gap = pointsToTwips(tf.cellPadding());
        const int left = pointsToTwips(tf.leftMargin());
        // Column edges: the widths as read, or the text width shared out.
        const QList<QTextLength> widths = tf.columnWidthConstraints();
        // At least an inch, so that wide margins on narrow paper cannot give columns of no or
        // negative width.
        const int textWidth = std::max(1440, doc_.page.paperWidth - doc_.page.marginLeft - doc_.page.marginRight);
        // Right edges added up from the left, not widths: three columns sharing 9026 twips from 0
        // end at 3008, 6016 and 9024.
        std::vector<int> edge;
        int x = left;
        for (int c = 0; c < t.columns(); ++c) {
            if (c < widths.size() && widths[c].type() == QTextLength::FixedLength) x += pointsToTwips(widths[c].rawValue());
            else if (c < widths.size() && widths[c].type() == QTextLength::PercentageLength)
                x += static_cast<int>(textWidth * widths[c].rawValue() / 100);
            else x += textWidth / std::max(1, t.columns());
            edge.push_back(x);
        }
        for (int r = 0; r < t.rows(); ++r) {
            // The padding as the editor and the printer show it, on all four sides: word processors take
            // only the left and right from \trgaph.
            const std::string g = std::to_string(gap);
            std::string def = "\\trowd\\trgaph" + g + "\\trleft" + std::to_string(left) + "\\trpaddl" + g + "\\trpaddr" + g +
                              "\\trpaddt" + g + "\\trpaddb" + g + "\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3";
            std::vector<std::pair<QTextTableCell, bool>> cells;  // and whether it is merged into another
            // Stepped by the span at the end of the body, so a cell over several columns is met
            // once in each row.
            for (int c = 0; c < t.columns();) {
                const QTextTableCell cell = t.cellAt(r, c);
                const int span = std::max(1, cell.columnSpan());
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                // cellAt gives the same cell for each row it covers, with row() naming its top
                // one; a difference means this is a lower part of a vertical merge.
                const bool below = cell.row() != r;
                // A stored right edge goes before the computed one. Otherwise it is the edge of
                // the last column covered, held within the array.
                const int right = cf.hasProperty(CellRight) ? cf.intProperty(CellRight)
                                                             : edge[std::min<size_t>(c + span - 1, edge.size() - 1)];
                // A cell over more columns in RTF's merge form: the first, then those merged into it.
                for (int j = 0; j < span; ++j) {
                    if (below) def += "\\clvmrg";
                    else if (cell.rowSpan() > 1) def += "\\clvmgf";
                    // A cell over the first two columns above gives \clmgf with \cellx3008, then
                    // \clmrg with \cellx6016. Only the last part takes the cell's own right edge.
                    if (span > 1) def += j == 0 ? "\\clmgf" : "\\clmrg";
                    const std::pair<const char*, double> sides[] = {
                        {"t", cf.topBorder()}, {"l", cf.leftBorder()}, {"b", cf.bottomBorder()}, {"r", cf.rightBorder()}};
                    for (const auto& [side, width] : sides)
                        if (width > 0)
                            def += std::string("\\clbrdr") + side + "\\brdrs\\brdrw" +
                                   std::to_string(std::max(1, pointsToTwips(width)));
                    if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
                        def += "\\clcbpat" + std::to_string(colorIndex(cf.background().color()));
                    def += "\\cellx" + std::to_string(j == span - 1 ? right : edge[std::min<size_t>(c + j, edge.size() - 1)]);
                    // One entry for each \cellx just written; parts merged into another cell are
                    // marked so that its contents are not written twice.
                    cells.push_back({cell, below || j > 0});
                }
                c += span;
            }
            lines.push_back(std::move(def));
            for (const auto& [cell, below] : cells) {
                // A merged part still needs its own \cell, or the contents after it would slide
                // one cell to the left.
                if (below) {
                    lines.push_back("\\pard\\plain\\intbl \\cell");
                    continue;
                }
                std::vector<QTextBlock> blocks;
                // Collected first because the last paragraph has to be known: it ends in \cell,
                // the ones before it in \par.
                collectBlocks(cell.begin(), blocks);
                if (blocks.empty()) lines.push_back("\\pard\\plain\\intbl \\cell");
                for (size_t i = 0; i < blocks.size(); ++i)
                    lines.push_back(paragraph(d, blocks[i], true, i + 1 == blocks.size()));
            }
            lines.push_back("\\row");
        }
    }

    // The paragraphs of a cell; those of a table inside it among them, as paragraphs of the cell.
    static void collectBlocks(QTextFrame::iterator it, std::vector<QTextBlock>& blocks) {
        for (; !it.atEnd(); ++it) {
            if (const QTextFrame* f = it.currentFrame()) collectBlocks(f->begin(), blocks);
            else blocks.push_back(it.currentBlock());
        }
    }

    // Renders one block to a single string, ending in \par, or in \cell when it closes a table
    // cell.
    std::string paragraph(const QTextDocument& d, const QTextBlock& b, bool inTable, bool lastInCell) {
        {
            const QTextBlockFormat bf = b.blockFormat();
            std::string line;
            if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) line += "\\page ";
            // A paragraph kept as raw RTF is returned as it is, with neither words nor an ending
            // added, so it has to bring its own.
            if (bf.hasProperty(RawParagraph)) {
                line += bf.stringProperty(RawParagraph).toStdString();
                return line;
            }
            listOf_ = b.textList();
            listIndentWidth_ = d.indentWidth();
            line += paraWords(bf, inTable);
            // Cleared at once, so that the list holds for this paragraph's words only.
            listOf_ = nullptr;
            // Ends the last control word; without it a text starting with a digit would run into
            // that word's number.
            line += ' ';
            QTextBlock::iterator it = b.begin();
            while (!it.atEnd()) {
                const QTextFragment frag = it.fragment();
                const QTextCharFormat cf = frag.charFormat();
                if (cf.hasProperty(RawGroupNumber)) {
                    // keptGroup has already moved the iterator past the group, hence the jump over
                    // the step below.
                    it = keptGroup(line, it);
                    continue;
                }
                ++it;
                const QString text = frag.text();
                if (cf.objectType() == RawObjectType || cf.isImageFormat()) {
                    // The object for each replacement character; text typed with its format as text.
                    QTextCharFormat plain = cf;
                    // Without its object marks the format serves for text typed next to the
                    // object, which takes on the object's format in the editor.
                    plain.setObjectType(0);
                    plain.clearProperty(RawObject);
                    for (qsizetype i = 0; i < text.size(); ++i) {
                        if (text[i] != QChar::ObjectReplacementCharacter) {
                            qsizetype j = i;
                            while (j < text.size() && text[j] != QChar::ObjectReplacementCharacter) ++j;
                            run(line, plain, text.mid(i, j - i));
                            // Set to the last character written, as the loop's own step follows:
                            // with an object, "ab" and another object, the text runs from 1 to 3,
                            // i becomes 2 and the loop goes on at 3.
                            i = j - 1;
                        } else if (cf.hasProperty(RawObject)) {
                            line += cf.stringProperty(RawObject).toLatin1().toStdString();
                        } else if (cf.isImageFormat()) {
                            line += pictureOf(d, cf.toImageFormat());
                        }
                    }
                    continue;
                }
                run(line, cf, text);
            }
            line += lastInCell ? "\\cell" : "\\par";
            return line;
        }
    }

    // Held by reference, so the document must outlive the composer.
    const RtfDocument& doc_;
    std::map<const QTextList*, int> listNumbers_;
    // For each \ls number its nine levels; a level whose style is undefined has not been met in
    // any list.
    std::map<int, std::array<QTextListFormat, 9>> listLevels_;
    const QTextList* listOf_ = nullptr;
    double listIndentWidth_ = 40;
    // Copies of the document's tables that grow during rendering. Entries are only appended,
    // because numbers already written into rendered strings point at them.
    std::vector<FontEntry> fonts_;
    std::vector<QColor> colors_;
    // The first font of each name and the first colour of each value, as the tables' walks found them.
    std::unordered_map<std::string, int> fontByName_;
    std::unordered_map<QRgb, int> colorByRgb_;
};

}  // namespace

// A fresh composer for each call: the tables and list numbers gathered during one write must not
// carry over into the next.
rt::StringList RtfWriter::write(const RtfDocument& document) { return RtfComposer(document).write(); }

}  // namespace rtf
