/*
 * Supplies the document base's default behaviour: empty hooks, plain accessors, and the counting
 * that decides when the background hooks run. Start reaches its hook once, and suspend and resume
 * reach theirs only at the outermost call and only after start.
 */
#include "cmn/mainwindow/CmnDocument.h"

#include "cmn/core/CmnAppInfo.h"

CCmnDocument::~CCmnDocument()
{
    m_nSuspendCount = 0;
    m_bBackgroundStarted = false;
    m_bModified = false;
    m_strFilePath.clear();
}

void CCmnDocument::Reset() {}
QString CCmnDocument::Title() const { return QString(); }
QString CCmnDocument::FilePath() const { return m_strFilePath; }
bool CCmnDocument::IsModified() const { return m_bModified; }

QString CCmnDocument::Load()
{
    StartBackgroundActivity();
    return QString();
}

void CCmnDocument::OnStartBackgroundActivity() {}
void CCmnDocument::OnStopBackgroundActivity() {}
void CCmnDocument::OnSuspendBackgroundActivity() {}
void CCmnDocument::OnResumeBackgroundActivity() {}

void CCmnDocument::StartBackgroundActivity()
{
    if (m_bBackgroundStarted)
        return;
    m_bBackgroundStarted = true;
    OnStartBackgroundActivity();
}

void CCmnDocument::SuspendBackgroundActivity()
{
    // The post-increment compares the old count, so only the step from 0 to 1 suspends; with two
    // nested suspends the hook runs on the first alone.
    if (m_nSuspendCount++ == 0 && m_bBackgroundStarted)
        OnSuspendBackgroundActivity();
}

void CCmnDocument::ResumeBackgroundActivity()
{
    // The post-decrement compares the old count, so only the step from 1 to 0 resumes; from 2 the
    // first resume just lowers the count to 1.
    if (m_nSuspendCount-- == 1 && m_bBackgroundStarted)
        OnResumeBackgroundActivity();
}

QString CmnInvalidFileFormatMessage()
{
    const QString strType = CmnAppInfo()->ShortTitledDocumentType();
    // Only a leading A takes "an".
    const bool bAn = !strType.isEmpty() && strType.at(0).toUpper() == QLatin1Char('A');
    return QStringLiteral("Invalid file format - file does not appear to be %1 %2")
        .arg(bAn ? QStringLiteral("an") : QStringLiteral("a"), strType);
}
