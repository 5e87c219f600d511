/*
 * Translates the Chinese texts that the libraries produce into the installed catalogue's language
 * when they are shown. Texts lists each such text under QT_TRANSLATE_NOOP, which only marks it for
 * the translation tools and leaves the UTF-8 source unchanged. patterns() turns the entries with
 * %1…%9 into anchored expressions that capture the values. translate tries an exact lookup first,
 * then those expressions in table order, then each line on its own. When none of these applies, it
 * returns the text unchanged.
 */
#include "model/coretext.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace lumetra {

namespace {

// This must equal the context string in every QT_TRANSLATE_NOOP below, because lookups use it to
// find the catalogue entries.
const char *const Context = "lumetra::CoreText";

// Every text of the libraries that a person reads, as the libraries write it.
// %1 … %9 stand for the values put in.
const char *const Texts[] = {
    // Link and command outcomes.
    QT_TRANSLATE_NOOP("lumetra::CoreText", "可能没有连接到控制卡或通讯线接触不好，请检查一下后重新操作。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "电脑可能没有串口请检查后再操作。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "串口数据发送失败。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "%1：已发送"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "%1：控制卡已应答"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "A类卡不支持这个功能，只有B类卡和C类卡支持。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "没有找到显示屏,请检查硬件和通讯线。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "探测%1......"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "已经找到显示屏在%1"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "通讯连接正常。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "A类卡请查看显示屏上是不是显示《通讯测试》,如果是通讯正常。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "通讯测试,通讯正常。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "节目%1: %2"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "正在下载节目%1"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "%1年%2月%3日%4点%5分%6秒%7"),
    // Files.
    QT_TRANSLATE_NOOP("lumetra::CoreText", "无法写入文件 \"%1\""),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "无法写入文件 \"%1\"：%2"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "无法读取文件 \"%1\"：%2"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "无法创建文件夹 \"%1\""),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "项目文件 \"%1\" 中 [%2] 的 %3 的值 \"%4\" 不是有效的整数。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文件读错误。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文件大小超出了该节目的编辑区域。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "错误"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "分区图像太大，无法生成（%1 × %2）。"),
    // Loading, saving and limits.
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文件 \"%1\" 是 UTF-16 编码的文本，无法读取：请把它存为 GBK（ANSI）编码。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "项目文件 \"%1\" 是带 BOM 的 UTF-8 文本：已按 UTF-8 读取，保存时存为 GBK。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "项目文件 \"%1\" 中 [%2] 的 %3 的值 %4 超出 %5…%6，按 %7 读取。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文件夹 \"%1\" 是指向项目文件夹以外的链接，不写入。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "是文件夹，不是文件"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "是设备或其他特殊文件，不是普通文件"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "项目文件 \"%1\" 不存在。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "项目文件 \"%1\" %2。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "显示屏大小 %1×%2（宽×高）超出了控制卡的范围：宽度须在 %3…%4 之间，高度须在 %3…%5 之间。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文档超过了 %1 个字符的上限。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文档超过了 %1 个段落的上限。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文档超过了 %1 段不同格式文字的上限。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文档的表格超过了 %1 个单元格的上限（嵌套的表格每深一层加倍计算）。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文档的图片超过了共 %1 个像素的上限。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "%1 个节目中有 %2 个的装载帧没有得到控制卡的应答。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "数据没有导入成功。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "节目%1不存在（共%2个节目）。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "节目%1没有分区%2（共%3个分区）。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "节目%1没有要发送的行。"),
    // Programs and the display.
    QT_TRANSLATE_NOOP("lumetra::CoreText", "对不起%1最多只能16节目。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "该注意显示屏的大小改变,系统对各节目做自适应调整,请\r\n"
                                           "查看一下当前节目表中的所有节目的分区大小和信息是否还符合你的要求。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "显示屏大小:%1*%2"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "注册用户:%1"),
    // The pre-send check.
    QT_TRANSLATE_NOOP("lumetra::CoreText", "节目%1 分区%2：%3"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "节目%1：%2"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "有%1页，但节目只发送%2屏（按最后一个分区“分区%3”的页数），第%4页起不会显示。"
                      "请把内容最多的分区放在最后，或缩短这个分区的内容。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "内容超出控制卡能接收的%1行，只发送前%2页（共%3页）。请缩短内容，或分到几个节目里。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "文本文件“%1”不存在，分区是空的。请输入文本后保存。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "字高%1点，比分区高度%2点高，字的下部会被切掉。请选小一些的字号，或把分区加高。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "竖排的字高%1点，比分区宽度%2点宽，字会被切掉。请选小一些的字号，或把分区加宽。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "时钟的文字要%1×%2点，分区只有%3×%4点，超出的部分不会显示。"
                                           "请选小一些的字号、少显示几项，或把分区加大。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "图文文件“%1”不存在，分区不会发送。请在“进入编辑”里重新编辑并保存。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "定时播放的停播日期%1早于起播日期%2，节目永远不会播放。请改正播放日期。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "定时播放的停播日期%1已经过去，节目不会再播放。请改停播日期，或取消“定时播放”。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "定时播放一个星期几也没有选，节目不会播放。请至少选一天。"),
    QT_TRANSLATE_NOOP("lumetra::CoreText",
                      "定时播放的五个播放时间段都是空的（起播时间等于停播时间），节目不会播放。请设一个时间段。"),
    // List entries.
    QT_TRANSLATE_NOOP("lumetra::CoreText", "单字%1个LED灯大小"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "立即显示向左移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "立即显示向右移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "立即显示向上移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "立即显示向下移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "翻页"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "从右向左移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "从左向右移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "从下向上移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "从上向下移动"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "从上到下卷入"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "从下到上卷入"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "左卷帘"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "右卷帘"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "随机"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "1(最快档)"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "40(最慢档)"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "1(最暗)"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "200(最亮)"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "户内屏"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "P16单元板"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "P10单元板"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "单色"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "双色"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "全彩"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "本地串口通讯"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "TCP通讯"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "A类卡"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "B类卡"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "C类卡"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "宋体"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "黑体"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期日"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期一"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期二"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期三"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期四"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期五"),
    QT_TRANSLATE_NOOP("lumetra::CoreText", "星期六"),
};

// One entry of Texts that has values. source is the table's own pointer and serves as the
// catalogue key; match is the expression built from it.
struct Pattern
{
    const char *source;
    QRegularExpression match;
};

// The texts with values, each as an expression that takes the values back out.
const QList<Pattern> &patterns()
{
    // Built once, on first use; a function-local static is initialised exactly once even when
    // several threads arrive together.
    static const QList<Pattern> list = [] {
        // Only single-digit markers are recognised, so "%10" would be read as "%1" followed by
        // "0".
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        QList<Pattern> out;
        for (const char *source : Texts) {
            const QString text = QString::fromUtf8(source);
            if (!text.contains(marker))
                continue;
            // Literal parts are escaped and each marker becomes a lazy group, so "%1：已发送" becomes
            // ^(.*?), then the escaped "：已发送", then $. The lazy groups give earlier values the
            // shortest fit, and the closing anchor makes the last value take the rest.
            QString expression = QStringLiteral("^");
            qsizetype from = 0;
            for (auto it = marker.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                expression += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
                expression += QStringLiteral("(.*?)");
                from = m.capturedEnd();
            }
            expression += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
            // DotMatchesEverythingOption lets a captured value span line breaks.
            out.append({source, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)});
        }
        return out;
    }();
    return list;
}

QString whole(const QString &text)
{
    const QByteArray source = text.toUtf8();
    // The text is looked up as its UTF-8 bytes, the encoding in which the entries of Texts are
    // written.
    const QString translated = QCoreApplication::translate(Context, source.constData());
    return translated;
}

} // namespace

QString CoreText::translate(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QString known = whole(text);
    // QCoreApplication::translate returns the source itself when there is no entry, so a different
    // result means the whole text is known.
    if (known != text)
        return known;
    for (const Pattern &p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(text);
        if (!m.hasMatch())
            continue;
        const QString form = QCoreApplication::translate(Context, p.source);
        // A form with no translation returns the text as it is and ends the search, without trying
        // later patterns or the line split.
        if (form == QString::fromUtf8(p.source))
            return text; // no translation installed
        QStringList values;
        // Each value goes through translate as well, so a value that is itself a known text, such
        // as a list entry, comes out translated too.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            values << translate(m.captured(i));
        // One pass over the form, so a value holding "%2" stays as it is.
        QString result;
        // The form is walked by hand instead of chaining QString::arg, which would rescan inserted
        // values. With values "x%2" and "y" and form "%1/%2", the result is "x%2/y". A marker
        // beyond the captured count, or a "%" before a non-digit, is copied unchanged.
        for (qsizetype i = 0; i < form.size(); ++i) {
            const int n = i + 1 < form.size() && form.at(i) == QLatin1Char('%') ? form.at(i + 1).digitValue() : -1;
            if (n >= 1 && n <= values.size()) {
                result += values.at(n - 1);
                ++i;
            } else {
                result += form.at(i);
            }
        }
        return result;
    }
    // This is reached only when neither the whole text nor any pattern matched, such as several
    // messages joined by line breaks.
    if (text.contains(QLatin1Char('\n'))) {
        QStringList lines = text.split(QLatin1Char('\n'));
        bool changed = false;
        for (QString &line : lines) {
            // A CR before each LF is set aside so the line can match its catalogue form, and is
            // put back afterwards.
            const bool cr = line.endsWith(QLatin1Char('\r'));
            const QString plain = cr ? line.chopped(1) : line;
            const QString done = translate(plain);
            if (done != plain) {
                line = cr ? done + QLatin1Char('\r') : done;
                changed = true;
            }
        }
        // When no line was known, the text comes back unchanged.
        if (changed)
            return lines.join(QLatin1Char('\n'));
    }
    return text;
}

} // namespace lumetra
