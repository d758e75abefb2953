// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppContext.h"

#include "Settings.h"
#include "model/Catalogue.h"
#include "model/Selection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Order matters here. AppDir gets its trailing '/' first, because the settings file choice and the
// installed-mark path are both built by appending to it. LoadMessageTexts runs last, so it sees
// LanguageName as ReadSettings left it.
AppContext::AppContext(const QString& appDir) {
    m_all.AppDir = appDir.endsWith('/') ? appDir : appDir + '/';
    m_all.SettingsFile =
        ChooseSettingsFile(m_all.AppDir, QFileInfo(m_all.AppDir).isWritable(),
                           QFileInfo::exists(m_all.AppDir + QLatin1String(kInstalledMark)),
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    m_all.SystemRoot = ResolveSystemRoot();
    m_all.TestOnline = false;
    m_all.LanguageChoice = true;
    FillBandList(m_bands);
    FillCatalogue(m_models, m_all);
    ResetCodeplug();
    ReadSettings(m_all);
    m_texts.LoadMessageTexts(m_all.AppDir, m_all.LanguageName);
}

// The model is selected before its default band is.
void AppContext::SelectFirstModel() {
    const TMacType* first = m_models.Item(0);
    SelectModel(m_all, *first);
    SelectBand(m_all, first->DefaultBand);
}

void AppContext::ResetCodeplug() {
    m_fun.Reset();
    m_message.Clear();
}

// Each source is tried only when the one before it is empty. A relative path is made absolute
// against the current directory. The separator is added only when it is missing, so the root "/"
// is not doubled.
QString ResolveAppDir(const QString& homeOption) {
    QString dir = homeOption;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("QX7_HOME");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    dir = QDir(dir).absolutePath();
    return dir.endsWith('/') ? dir : dir + '/';
}

// Unlike ResolveAppDir, this adds no trailing separator. A relative folder is made absolute
// against the current directory.
QString ResolveSystemRoot() {
    const QString root = qEnvironmentVariable("QX7_SYSTEM_ROOT");
    return root.isEmpty() ? QStringLiteral("/") : QDir(root).absolutePath();
}
