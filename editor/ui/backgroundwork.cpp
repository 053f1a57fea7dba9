// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/backgroundwork.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace {

// Work this short shows no dialog, only the wait cursor.
constexpr int dialogDelayMs = 300;
constexpr int refreshMs = 50;
constexpr int finishedPollMs = 5;

// Drops the user's input to every window while the work runs: the work holds what the windows show.
class InputBlocker : public QObject
{
public:
    InputBlocker() { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::Close:
            return event->spontaneous();
        default:
            return false;
        }
    }
};

// The dialog of long work: the step's name above a bar, which runs to and fro while the step's
// length is not known.
class ProgressDialog : public QDialog
{
public:
    // Without a close button: the work cannot be broken off halfway.
    explicit ProgressDialog(QWidget *window)
        : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName(QStringLiteral("backgroundWorkDialog"));
        setWindowTitle(window->window()->windowTitle());
        setWindowModality(Qt::WindowModal);
        setMinimumWidth(360);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        m_bar->setTextVisible(false);
    }

    void show(const QString &step, qint64 done, qint64 total)
    {
        m_label->setText(step);
        if (total <= 0) {
            m_bar->setRange(0, 0);
        } else {
            m_bar->setRange(0, 1000);
            m_bar->setValue(int(qMin(done, total) * 1000 / total));
        }
        if (!isVisible())
            QDialog::show();
    }

private:
    QLabel *m_label = new QLabel(this);
    QProgressBar *m_bar = new QProgressBar(this);
};

} // namespace

void runInBackground(QWidget *window, const QStringList &steps, const WorkProgress &progress,
                     const std::function<void()> &work)
{
    const InputBlocker blocker;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressDialog dialog(window);
    QElapsedTimer running;
    running.start();
    QTimer refresh;
    refresh.setInterval(refreshMs);
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
        if (running.elapsed() >= dialogDelayMs)
            dialog.show(steps.value(progress.step()), progress.done(), progress.total());
    });

    // The window asks a flag whether the work is done rather than being told: a thread that posts to
    // the window goes through Qt's queue of posted events, whose lock the thread sanitizer cannot see.
    // The flag's release and acquire hand the work's results over, visibly to it.
    QEventLoop loop;
    std::atomic<bool> done{false};
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        work();
        done.store(true, std::memory_order_release);
    }));
    QTimer finished;
    finished.setInterval(finishedPollMs);
    QObject::connect(&finished, &QTimer::timeout, &loop, [&] {
        if (done.load(std::memory_order_acquire))
            loop.quit();
    });
    thread->start();
    refresh.start();
    finished.start();
    loop.exec();
    thread->wait();
    dialog.hide();
    QGuiApplication::restoreOverrideCursor();
}
