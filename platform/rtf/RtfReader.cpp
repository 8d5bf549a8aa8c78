#include "platform/rtf/RtfReader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "platform/qt/Canvas.h"
#include "platform/rt/Cp1252.h"
#include "platform/rtf/RtfDocument.h"

namespace rtf {

namespace {

// Where the text of a group goes.
enum class RtfDest { Body, Header, FirstHeader, Footer, FirstFooter, FontTable, ColorTable, FieldInstruction, Skip };

struct RtfCharState {
    int font = -1;  // -1: the document's default face
    int size = 0;   // half points; 0: the default size
    bool bold = false, italic = false, underline = false, strike = false, doubleStrike = false;
    int vertical = 0;  // 1 superscript, 2 subscript
    int foreground = 0, background = 0;
    int field = -1;  // index of the field whose result this is
    bool operator==(const RtfCharState&) const = default;
};

struct RtfParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0, line = 0;
    bool lineMultiple = false;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
};

struct RtfGroupState {
    RtfCharState c;
    RtfParaState p;
    int uc = 1;
    RtfDest dest = RtfDest::Body;
    bool star = false;  // the group began with \*
};

struct RtfField {
    QString instruction;
    bool resultShown = false;
};

// One destination's paragraphs on their way into a text document.
struct RtfSink {
    QTextDocument* doc = nullptr;
    std::unique_ptr<QTextCursor> cursor;
    bool first = true;
    bool pageBreak = false;
    bool used = false;
    QList<std::pair<QString, QTextCharFormat>> runs;
    QString text;
    RtfCharState textState;
};

double twipsToPoints(int twips) { return twips / 20.0; }

class RtfParser {
public:
    RtfParser(std::string_view data, RtfDocument& doc) : data_(data), doc_(doc) {
        sinks_[0].doc = &doc.body();
        sinks_[1].doc = &doc.header();
        sinks_[2].doc = &doc.firstHeader();
        sinks_[3].doc = &doc.footer();
        sinks_[4].doc = &doc.firstFooter();
        for (RtfSink& s : sinks_) {
            s.doc->setUndoRedoEnabled(false);
            s.cursor = std::make_unique<QTextCursor>(s.doc);
        }
        stack_.push_back({});
    }

    void run() {
        while (pos_ < data_.size()) {
            const char ch = data_[pos_++];
            if (ch == '{') {
                openGroup();
            } else if (ch == '}') {
                closeGroup();
            } else if (ch == '\\') {
                controlWord();
            } else if (ch == '\r' || ch == '\n') {
                continue;
            } else if (skipDepth_ == 0) {
                if (skipChars_ > 0) {
                    --skipChars_;
                    continue;
                }
                byteText(static_cast<unsigned char>(ch));
            }
        }
        // A document that ends without its braces: what was read counts.
        while (stack_.size() > 1) closeGroup();
        for (RtfSink& s : sinks_) endDestination(s, st().p);
        doc_.hasHeader = sinks_[1].used;
        doc_.hasFirstHeader = sinks_[2].used;
        doc_.hasFooter = sinks_[3].used;
        doc_.hasFirstFooter = sinks_[4].used;
        for (RtfSink& s : sinks_) s.doc->setUndoRedoEnabled(true);
        if (const FontEntry* f = doc_.font(doc_.defaultFont)) doc_.setDefaultFont(f->name, 12);
    }

private:
    RtfGroupState& st() { return stack_.back(); }

    RtfSink* sink() {
        switch (st().dest) {
        case RtfDest::Body: return &sinks_[0];
        case RtfDest::Header: return &sinks_[1];
        case RtfDest::FirstHeader: return &sinks_[2];
        case RtfDest::Footer: return &sinks_[3];
        case RtfDest::FirstFooter: return &sinks_[4];
        default: return nullptr;
        }
    }

    void openGroup() {
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return;
        }
        skipChars_ = 0;
        if (static_cast<int>(stack_.size()) > RtfReader::maxDepth) {
            ++overflow_;
            return;
        }
        RtfGroupState copy = st();
        copy.star = false;
        stack_.push_back(std::move(copy));
    }

    void closeGroup() {
        skipChars_ = 0;
        // The skipped group left the stack when the skipping began.
        if (skipDepth_ > 0) {
            --skipDepth_;
            return;
        }
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1) return;  // a "}" too many
        RtfSink* before = sink();
        const RtfDest dest = st().dest;
        const int field = fieldOfGroup_.empty() ? -1 : fieldOfGroup_.back().second;
        const bool endsField = !fieldOfGroup_.empty() && fieldOfGroup_.back().first == stack_.size();
        if (dest == RtfDest::FontTable) finishFont();
        const RtfParaState para = st().p;
        stack_.pop_back();
        if (endsField) {
            fieldOfGroup_.pop_back();
            // A page-number field without a shown result still shows its number.
            RtfField& f = fields_[field];
            const QString word = f.instruction.trimmed().section(' ', 0, 0).toUpper();
            if (!f.resultShown && (word == "PAGE" || word == "NUMPAGES")) {
                RtfCharState saved = st().c;
                st().c.field = field;
                appendText(QStringLiteral("1"));
                st().c = saved;
            }
        }
        RtfSink* after = sink();
        if (before && before != after) endDestination(*before, para);
    }

    void skipGroup() {
        // The group is open already: skip to its end. Outside any group there is nothing to skip.
        if (stack_.size() <= 1) return;
        skipDepth_ = 1;
        stack_.pop_back();
    }

    // ---- control words

    void controlWord() {
        if (pos_ >= data_.size()) return;
        const char c = data_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        char name[33];
        size_t n = 0;
        while (pos_ < data_.size() && std::isalpha(static_cast<unsigned char>(data_[pos_]))) {
            if (n < 32) name[n++] = data_[pos_];
            ++pos_;
        }
        name[n] = 0;
        bool hasParam = false;
        int64_t value = 0;
        bool negative = false;
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() &&
            std::isdigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < data_.size() && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
            hasParam = true;
            // A parameter beyond 32 bits is held at the limit.
            if (value < INT32_MAX) value = value * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        value = std::min<int64_t>(value, INT32_MAX);
        const int param = static_cast<int>(negative ? -value : value);
        const std::string_view word(name, n);
        if (word == "bin") {
            // Binary data: skipped by its count, never beyond the data.
            const size_t count = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
            pos_ = std::min(data_.size(), pos_ + count);
            return;
        }
        if (skipDepth_ > 0) return;
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        handleWord(word, hasParam, param);
    }

    void controlSymbol(char c) {
        if (skipDepth_ > 0) {
            if (c == '\'' && pos_ + 2 <= data_.size()) pos_ += 2;
            return;
        }
        if (c == '\'') {
            int v = 0;
            int digits = 0;
            while (digits < 2 && pos_ < data_.size() && std::isxdigit(static_cast<unsigned char>(data_[pos_]))) {
                const char h = data_[pos_++];
                v = v * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                ++digits;
            }
            if (skipChars_ > 0) {
                --skipChars_;
                return;
            }
            if (digits > 0) byteText(static_cast<unsigned char>(v));
            return;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (c) {
        case '\\': case '{': case '}': byteText(static_cast<unsigned char>(c)); break;
        case '~': appendText(QString(QChar(0x00A0))); break;
        case '-': appendText(QString(QChar(0x00AD))); break;
        case '_': appendText(QString(QChar(0x2011))); break;
        case '*': st().star = true; break;
        case '\r': case '\n': paragraph(); break;
        case '\t': appendText(QStringLiteral("\t")); break;
        default: break;
        }
    }

    bool isSymbolFont(int number) const {
        const FontEntry* f = doc_.font(number < 0 ? doc_.defaultFont : number);
        return f && (f->charset == 2 || rt::sameText(f->name, "Symbol"));
    }

    void byteText(unsigned char b) {
        const RtfDest d = st().dest;
        if (d == RtfDest::FontTable) {
            if (b == ';') finishFont();
            else fontName_ += static_cast<char>(b);
            return;
        }
        if (d == RtfDest::ColorTable) {
            if (b == ';') {
                doc_.colors.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        }
        if (d == RtfDest::FieldInstruction) {
            if (!fieldOfGroup_.empty()) fields_[fieldOfGroup_.back().second].instruction += QChar(rt::cp1252::toUnicode(b));
            return;
        }
        if (!sink()) return;
        if (b == '\t') {
            appendText(QStringLiteral("\t"));
            return;
        }
        if (b < 0x20) return;
        const char32_t u = isSymbolFont(st().c.font) ? symbolToUnicode(b) : rt::cp1252::toUnicode(b);
        appendText(QString::fromUcs4(&u, 1));
    }

    void appendText(const QString& s) {
        RtfSink* k = sink();
        if (!k) {
            if (st().dest == RtfDest::FieldInstruction && !fieldOfGroup_.empty())
                fields_[fieldOfGroup_.back().second].instruction += s;
            return;
        }
        if (k->textState != st().c) flushRun(*k);
        k->textState = st().c;
        k->text += s;
        if (st().c.field >= 0) fields_[st().c.field].resultShown = true;
    }

    QTextCharFormat charFormat(const RtfCharState& c) const {
        QTextCharFormat f;
        if (c.font >= 0) {
            if (const FontEntry* e = doc_.font(c.font)) {
                f.setProperty(FontName, QString::fromStdString(rt::cp1252::toUtf8(e->name)));
                f.setFontFamilies(QStringList{vq::mappedFamily(e->name)});
            }
        }
        if (c.size > 0) f.setFontPointSize(c.size / 2.0);
        if (c.bold) f.setFontWeight(QFont::Bold);
        if (c.italic) f.setFontItalic(true);
        if (c.underline) f.setFontUnderline(true);
        if (c.strike) f.setFontStrikeOut(true);
        if (c.doubleStrike) f.setProperty(DoubleStrike, true);
        if (c.vertical == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (c.vertical == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        auto color = [&](int i) {
            return i > 0 && i < static_cast<int>(doc_.colors.size()) ? doc_.colors[i] : QColor();
        };
        if (const QColor fg = color(c.foreground); fg.isValid()) f.setForeground(fg);
        if (const QColor bg = color(c.background); bg.isValid()) f.setBackground(bg);
        if (c.field >= 0) f.setProperty(FieldInstruction, fields_[c.field].instruction.trimmed());
        return f;
    }

    void flushRun(RtfSink& k) {
        if (k.text.isEmpty()) return;
        k.runs.append({k.text, charFormat(k.textState)});
        k.text.clear();
    }

    QTextBlockFormat blockFormat(const RtfParaState& p) const {
        QTextBlockFormat f;
        f.setAlignment(p.align);
        if (p.left) f.setLeftMargin(twipsToPoints(p.left));
        if (p.right) f.setRightMargin(twipsToPoints(p.right));
        if (p.first) f.setTextIndent(twipsToPoints(p.first));
        if (p.before) f.setTopMargin(twipsToPoints(p.before));
        if (p.after) f.setBottomMargin(twipsToPoints(p.after));
        if (p.line != 0) {
            if (p.lineMultiple) f.setLineHeight(p.line * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
            else if (p.line > 0) f.setLineHeight(twipsToPoints(p.line), QTextBlockFormat::MinimumHeight);
            else f.setLineHeight(twipsToPoints(-p.line), QTextBlockFormat::FixedHeight);
        }
        if (!p.tabs.isEmpty()) f.setTabPositions(p.tabs);
        return f;
    }

    // Ends the paragraph of the current destination.
    void paragraph() {
        RtfSink* k = sink();
        if (!k) return;
        flushRun(*k);
        writeParagraph(*k, blockFormat(st().p));
    }

    void writeParagraph(RtfSink& k, QTextBlockFormat f) {
        if (k.pageBreak && k.doc == &doc_.body()) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        k.pageBreak = false;
        if (k.first) k.cursor->setBlockFormat(f);
        else k.cursor->insertBlock(f, QTextCharFormat());
        k.first = false;
        k.used = true;
        for (const auto& [text, format] : k.runs) k.cursor->insertText(text, format);
        k.runs.clear();
    }

    void endDestination(RtfSink& k, const RtfParaState& para) {
        flushRun(k);
        if (!k.runs.isEmpty()) writeParagraph(k, blockFormat(para));
        // A page break at the very end of the body starts no empty page.
        k.pageBreak = false;
    }

    void pageBreak() {
        RtfSink* k = sink();
        if (!k) return;
        flushRun(*k);
        if (!k->runs.isEmpty()) writeParagraph(*k, blockFormat(st().p));
        k->pageBreak = true;
    }

    void finishFont() {
        if (!fontOpen_) return;
        fontOpen_ = false;
        font_.name = rt::trim(fontName_);
        fontName_.clear();
        auto it = std::find_if(doc_.fonts.begin(), doc_.fonts.end(), [&](const FontEntry& e) { return e.number == font_.number; });
        if (it != doc_.fonts.end()) *it = font_;
        else doc_.fonts.push_back(font_);
    }

    void destination(RtfDest d) {
        if (RtfSink* k = sink()) flushRun(*k);
        st().dest = d;
        if (RtfSink* k = sink()) k->used = true;
    }

    void handleWord(std::string_view w, bool hasParam, int param) {
        RtfGroupState& s = st();
        const bool star = s.star;
        s.star = false;
        // Destinations.
        if (w == "fonttbl") return destination(RtfDest::FontTable);
        if (w == "colortbl") return destination(RtfDest::ColorTable);
        if (w == "header" || w == "headerl" || w == "headerr") return destination(RtfDest::Header);
        if (w == "headerf") return destination(RtfDest::FirstHeader);
        if (w == "footer" || w == "footerl" || w == "footerr") return destination(RtfDest::Footer);
        if (w == "footerf") return destination(RtfDest::FirstFooter);
        if (w == "field") {
            fields_.push_back({});
            fieldOfGroup_.push_back({stack_.size(), static_cast<int>(fields_.size()) - 1});
            return;
        }
        if (w == "fldinst") {
            if (!fieldOfGroup_.empty()) s.dest = RtfDest::FieldInstruction;
            else skipGroup();
            return;
        }
        if (w == "fldrslt") {
            if (!fieldOfGroup_.empty()) s.c.field = fieldOfGroup_.back().second;
            return;
        }
        if (star) return skipGroup();
        static constexpr std::string_view skipped[] = {
            "info", "stylesheet", "pict", "object", "listtable", "listoverridetable", "revtbl", "rsidtbl",
            "filetbl", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "shp",
            "shppict", "nonshppict", "generator", "pgdsctbl", "footnote", "annotation", "bkmkstart", "bkmkend",
            "txe", "xe", "tc", "pn", "pntext", "listtext", "objdata", "result"};
        if (std::find(std::begin(skipped), std::end(skipped), w) != std::end(skipped)) return skipGroup();

        if (s.dest == RtfDest::FontTable) {
            if (w == "f") {
                finishFont();
                font_ = FontEntry{};
                font_.number = param;
                fontOpen_ = true;
            } else if (w == "fcharset") {
                font_.charset = param;
            } else if (w == "fprq") {
                font_.pitch = param;
            } else if (w.size() > 1 && w[0] == 'f' && (w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" ||
                                                        w == "fscript" || w == "fdecor" || w == "ftech" || w == "fbidi")) {
                font_.family = std::string(w);
            }
            return;
        }
        if (s.dest == RtfDest::ColorTable) {
            if (w == "red") red_ = std::clamp(param, 0, 255), colorSet_ = true;
            else if (w == "green") green_ = std::clamp(param, 0, 255), colorSet_ = true;
            else if (w == "blue") blue_ = std::clamp(param, 0, 255), colorSet_ = true;
            return;
        }

        RtfCharState& c = s.c;
        RtfParaState& p = s.p;
        const bool on = !hasParam || param != 0;
        // Document and page.
        if (w == "deff") doc_.defaultFont = param;
        else if (w == "deftab") doc_.defaultTab = param > 0 ? param : 720;
        else if (w == "deflang") doc_.defaultLanguage = param;
        else if (w == "sect") {
            sectionEnded_ = true;
            pageBreak();
        } else if (w == "paperw" || w == "paperh" || w == "margl" || w == "margr" || w == "margt" || w == "margb" ||
                   w == "headery" || w == "footery" || w == "landscape" || w == "titlepg") {
            if (sectionEnded_) return;
            PageSetup& g = doc_.page;
            if (w == "landscape") g.landscape = true;
            else if (w == "titlepg") g.titlePage = true;
            else if (!hasParam || param < 0) return;
            else if (w == "paperw") g.paperWidth = param;
            else if (w == "paperh") g.paperHeight = param;
            else if (w == "margl") g.marginLeft = param;
            else if (w == "margr") g.marginRight = param;
            else if (w == "margt") g.marginTop = param;
            else if (w == "margb") g.marginBottom = param;
            else if (w == "headery") g.headerY = param;
            else if (w == "footery") g.footerY = param;
        }
        // Text.
        else if (w == "par") paragraph();
        else if (w == "page") pageBreak();
        else if (w == "tab") appendText(QStringLiteral("\t"));
        else if (w == "line") appendText(QString(QChar(0x2028)));
        else if (w == "endash") appendText(QString(QChar(0x2013)));
        else if (w == "emdash") appendText(QString(QChar(0x2014)));
        else if (w == "bullet") appendText(QString(QChar(0x2022)));
        else if (w == "lquote") appendText(QString(QChar(0x2018)));
        else if (w == "rquote") appendText(QString(QChar(0x2019)));
        else if (w == "ldblquote") appendText(QString(QChar(0x201C)));
        else if (w == "rdblquote") appendText(QString(QChar(0x201D)));
        else if (w == "enspace") appendText(QString(QChar(0x2002)));
        else if (w == "emspace") appendText(QString(QChar(0x2003)));
        else if (w == "uc") s.uc = std::clamp(param, 0, 16);
        else if (w == "u") {
            const char16_t u = static_cast<char16_t>(param < 0 ? param + 65536 : param);
            appendText(QString(QChar(u)));
            skipChars_ = s.uc;
        }
        // Characters.
        else if (w == "plain") c = RtfCharState{.field = c.field};
        else if (w == "f") c.font = param;
        else if (w == "fs") c.size = hasParam && param > 0 ? std::min(param, 3276) : 0;
        else if (w == "b") c.bold = on;
        else if (w == "i") c.italic = on;
        else if (w == "ul") c.underline = on;
        else if (w == "ulnone") c.underline = false;
        else if (w == "strike") c.strike = on;
        else if (w == "striked") c.doubleStrike = on;
        else if (w == "super") c.vertical = 1;
        else if (w == "sub") c.vertical = 2;
        else if (w == "nosupersub") c.vertical = 0;
        else if (w == "cf") c.foreground = param;
        else if (w == "cb" || w == "highlight") c.background = param;
        // Paragraphs.
        else if (w == "pard") p = RtfParaState{};
        else if (w == "ql") p.align = Qt::AlignLeft;
        else if (w == "qr") p.align = Qt::AlignRight;
        else if (w == "qc") p.align = Qt::AlignHCenter;
        else if (w == "qj") p.align = Qt::AlignJustify;
        else if (w == "li") p.left = param;
        else if (w == "ri") p.right = param;
        else if (w == "fi") p.first = param;
        else if (w == "sb") p.before = param;
        else if (w == "sa") p.after = param;
        else if (w == "sl") p.line = param;
        else if (w == "slmult") p.lineMultiple = param == 1;
        else if (w == "tqr") p.nextTab = QTextOption::RightTab;
        else if (w == "tqc") p.nextTab = QTextOption::CenterTab;
        else if (w == "tqdec") p.nextTab = QTextOption::DelimiterTab;
        else if (w == "tx" || w == "tb") {
            QTextOption::Tab t(twipsToPoints(param), p.nextTab);
            if (p.nextTab == QTextOption::DelimiterTab) t.delimiter = QChar(',');
            if (p.tabs.size() < 256) p.tabs.append(t);
            p.nextTab = QTextOption::LeftTab;
        }
    }

    std::string_view data_;
    size_t pos_ = 0;
    RtfDocument& doc_;
    std::vector<RtfGroupState> stack_;
    std::array<RtfSink, 5> sinks_;
    int skipDepth_ = 0;
    int skipChars_ = 0;
    int overflow_ = 0;
    bool sectionEnded_ = false;
    FontEntry font_;
    std::string fontName_;
    bool fontOpen_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    std::vector<RtfField> fields_;
    // The group depth at which a field began, and the field.
    std::vector<std::pair<size_t, int>> fieldOfGroup_;
};

}  // namespace

void RtfReader::read(std::string_view data, RtfDocument& document) {
    document.clear();
    RtfParser(data, document).run();
}

}  // namespace rtf
