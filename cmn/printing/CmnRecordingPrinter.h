#pragma once

#include <QList>
#include <QPrinter>

#include <memory>

class CCmnRecordingEngine;
class QPicture;

// A printer that records what is painted on it as one picture per page,
// with the paper, margins, resolution and other settings of another printer:
// it stands in for that printer while a preview is drawn. Settings changed
// through it change the other printer. It must not outlive that printer.
class CCmnRecordingPrinter : public QPrinter
{
public:
    explicit CCmnRecordingPrinter(QPrinter* pSource);
    ~CCmnRecordingPrinter() override;

    // The pages recorded by the last painter on this printer; owned by it and
    // kept until the next painter begins or the printer goes.
    QList<QPicture const*> Pages() const;
    QPrinter* SourcePrinter() const { return m_pSource; }

    // True for a printer that records pages instead of printing them.
    static bool IsRecording(QPrinter const* pPrinter);

private:
    Q_DISABLE_COPY(CCmnRecordingPrinter)

    QPrinter* m_pSource;
    std::unique_ptr<CCmnRecordingEngine> m_pEngine;
};
