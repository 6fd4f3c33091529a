#pragma once

#include <QObject>
#include <QString>

// Base of a document object whose background work (indexing, say) is
// started once and suspended around other activities. Suspensions nest:
// only the first suspension and the matching last resumption reach the hooks.
class CCmnDocument : public QObject
{
    Q_OBJECT

public:
    CCmnDocument() = default;
    ~CCmnDocument() override;

    // Hooks that document kinds fill in; the defaults do nothing.
    virtual void Reset();
    virtual QString Title() const;
    virtual QString FilePath() const;
    virtual bool IsModified() const;
    // Reads the document; starts the background activity. The error text,
    // empty on success.
    virtual QString Load();

    virtual void OnStartBackgroundActivity();
    virtual void OnStopBackgroundActivity();
    virtual void OnSuspendBackgroundActivity();
    virtual void OnResumeBackgroundActivity();

    // At most once in the life of the document.
    void StartBackgroundActivity();
    void SuspendBackgroundActivity();
    void ResumeBackgroundActivity();

    bool IsBackgroundActivityStarted() const { return m_bBackgroundStarted; }
    int SuspendCount() const { return m_nSuspendCount; }

    void SetModified(bool bModified) { m_bModified = bModified; }
    void SetFilePath(QString const& strPath) { m_strFilePath = strPath; }

private:
    bool m_bModified = false;
    bool m_bBackgroundStarted = false;
    int m_nSuspendCount = 0;
    QString m_strFilePath;
};

// "Invalid file format - file does not appear to be a(n) <type>" for the
// application's short titled document type.
QString CmnInvalidFileFormatMessage();
