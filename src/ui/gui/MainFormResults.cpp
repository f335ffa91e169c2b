// The main window's results command (2630): the results window of the last
// analysis.

#include "ui/gui/MainForm.h"

#include "results/gui/ResultWindow.h"
#include "ui/gui/AppSettings.h"
#include "ui/gui/CommandIcons.h"

#include <QScreen>

#include <cmath>

namespace ui
{

namespace
{

// The toolbar of the window from the command table, with its pictures.
std::vector<results::ResultCommand> ResultCommands(const texts::UiTexts &texts)
{
    std::vector<results::ResultCommand> commands;
    for (const BarControl &c : ResultToolbar(texts)) {
        results::ResultCommand r;
        r.Id = c.Id;
        r.Caption = QString::fromStdString(StripAccessKeys(c.Caption));
        if (const CommandInfo *info = FindCommand(c.Id))
            r.Icon = CommandIcon(QString::fromLatin1(info->Icon));
        r.GroupStart = c.GroupStart;
        commands.push_back(r);
    }
    return commands;
}

} // namespace

void MainForm::ShowResultWindow()
{
    // Reached only with results to show (the command's enabled test): an
    // analysis that found no mechanism opens the window, which says so.
    AppState &s = *m_state;
    results::ResultWindowInputs in{s.Wall,    s.Analysis, s.Options, s.Seismic,
                                   s.Session, s.Texts,    *m_dialogs};
    in.Commands = ResultCommands(s.Texts);
    in.ShowAxes = s.Shell.ShowAxes;
    in.ShowZeroFloor = s.Shell.ShowZeroFloor;
    // The saved placement is in twips (15 to a pixel); missing values keep
    // the design size, centred on the main window's screen.
    constexpr int Twips = 15;
    QRect design(0, 0, 17640, 10830);
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        design.moveTo((area.center().x() - design.width() / Twips / 2) * Twips,
                      (area.center().y() - design.height() / Twips / 2) * Twips);
    }
    const QRect saved = m_settings->ResultPlacement(design);
    in.Placement = QRect(saved.left() / Twips, saved.top() / Twips, saved.width() / Twips,
                         saved.height() / Twips);
    {
        results::ResultQvx window(in, this);
        window.exec();
    }
    s.Analysis.CurrentMech = -1;
    RefreshView();
}

} // namespace ui
