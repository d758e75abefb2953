// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLanguage.h"

#include "IniFile.h"
#include "Sentences.h"

// Loads the prompt texts of a TLanguage object from a language file and maps between language
// names and locales. Keys pairs each INI key name with a pointer to the member it fills and that
// member's built-in UTF-8 text. LoadMessageTexts walks this table, so adding a prompt needs a
// member, a row here and a matching array size. LoadMessageTexts also replaces the process-wide
// sentences that Say() and Sentences::Messages() return, so one call switches both sets. The
// locale functions keep no state.
const std::array<TLanguage::Key, 28>& TLanguage::Keys() {
    static const std::array<Key, 28> keys{{
        {"Confirmation", &TLanguage::Confirmation, "提示"},
        {"ExitProgram", &TLanguage::ExitProgram, "确定要退出系统？"},
        {"SaveProgram", &TLanguage::SaveProgram, "是否保存数据？"},
        {"Channel", &TLanguage::Channel, "信道"},
        {"Info", &TLanguage::Info, "信息"},
        {"OutRange", &TLanguage::OutRange, "频率超出范围！"},
        {"Caution", &TLanguage::Caution, "注意"},
        {"FChBigT", &TLanguage::FChBigT, "起始频道应小于结束频道！"},
        {"Close", &TLanguage::Close, "已关闭"},
        {"Open", &TLanguage::Open, "已启动"},
        {"ComError", &TLanguage::ComError, "检查所有连接及通信端口设置！"},
        {"ModError", &TLanguage::ModError, "机型错误，是否强写？"},
        {"ClearData", &TLanguage::ClearData, "是否清空数据？"},
        {"Modforce", &TLanguage::Modforce, "是否强制改写？"},
        {"All", &TLanguage::All, "全部"},
        {"ErrRange", &TLanguage::ErrRange, "频率出错！"},
        {"ModelType", &TLanguage::ModelType, "机型"},
        {"Frequency", &TLanguage::Frequency, "频率"},
        {"ReadOk", &TLanguage::ReadOk, "读取完成！"},
        {"WriteOk", &TLanguage::WriteOk, "写入完成！"},
        {"LPortError", &TLanguage::LPortError, "无法打开端口！"},
        {"CsvSkip", &TLanguage::CsvSkip, "以下各行无法导入：\n%1\n是否导入其余信道？"},
        {"CsvPlace", &TLanguage::CsvPlace,
         "列表中有 %1 行的信道号超出本机的 %2 个信道。\n是否改为从信道 1 起按列表顺序放入？"},
        {"Overwrite", &TLanguage::Overwrite, "将覆盖 %1 个已使用的信道，是否继续？"},
        {"InsertLast", &TLanguage::InsertLast,
         "信道 %1 已使用，插入空信道后它将被移出信道表。是否继续？"},
        {"NotDataFile", &TLanguage::NotDataFile,
         "%1 不是 QX7 数据文件；信道表请用“文件 > 导入 CSV”导入。"},
        {"MoreLines", &TLanguage::MoreLines, "……另有 %1 行。"},
        {"OtherIdentity", &TLanguage::OtherIdentity,
         "此对讲机的标识为“%1”，与本批第一台的“%2”不同。仍然写入吗？"},
    }};
    return keys;
}

void TLanguage::LoadMessageTexts(const QString& appDir, const QString& languageName) {
    const IniFile ini(appDir + languageName + QStringLiteral(".Ini"));
    // The pointer-to-member writes each value into this object's own field, so one loop covers
    // every row of the table.
    for (const Key& key : Keys())
        this->*key.member = ini.value(QStringLiteral("Language"), QString::fromLatin1(key.name),
                                      QString::fromUtf8(key.defaultText));
    // The sentences of files, lists and ports speak the messages' language.
    Sentences::UseForMessages(Sentences::Load(appDir, languageName));
}

// The comparison ignores case, so "chinese" also gives "zh_CN"; any other name, including an empty
// one, gives an empty string.
QString TLanguage::ToolkitLocale(const QString& languageName) {
    if (languageName.compare(QLatin1String("Chinese"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh_CN");
    return {};
}

// Only the prefix counts, ignoring case: "zh_TW.UTF-8" and "ZH" give Chinese, while "en_US" and an
// empty locale give English.
QString TLanguage::LanguageOfLocale(const QString& locale) {
    return locale.startsWith(QLatin1String("zh"), Qt::CaseInsensitive) ? QStringLiteral("Chinese")
                                                                       : QStringLiteral("English");
}
