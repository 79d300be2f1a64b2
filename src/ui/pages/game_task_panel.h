// The daily task screen ("TaskPanel_new"): one row per daily slot. While
// today's views of the task video are below their limit the first row is a
// video task (the view that reaches the limit pays 30 diamonds); a completed
// task is claimed from its row, after which its slot may be refilled.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class MainTaskModel;

/// One row.
class TaskUILabel : public Component {
public:
    static void describe(Type<TaskUILabel>& type);
    static constexpr int kVideoDiamonds = 30;

    Ref<SceneObject> labelTF;
    Ref<Text> taskTitle;
    Ref<SceneObject> rewardShow;  ///< A row of reward cells.
    Ref<Text> taskTarget;
    Ref<UiImage> taskProgress;                                       ///< A fill bar.
    Ref<SceneObject> btnGet, hasGet, noGet, btnPlay, btnWatchVideo;  ///< Each may be empty.

    void Refresh(int index, std::shared_ptr<MainTaskModel> taskData, bool beVideo);
    /// Grows the row in from zero height after `delay` seconds.
    void SetAppearAni(float delay);
    void OnClickToGet();
    void OnClickToPlay();
    void OnClickToWatchVideo();

private:
    void afterVideo();
    bool beVideo = false;
    std::shared_ptr<MainTaskModel> taskData;
    int index = 0;
};

class GameTaskPanel : public Component {
public:
    static void describe(Type<GameTaskPanel>& type);
    static constexpr const char* c_name = "TaskPanel_new";
    static inline Ref<GameTaskPanel> Instance;

    std::vector<Ref<TaskUILabel>> taskUiList;  ///< At least one row; more are copies of the first.

    static void Show();
    void Refresh(bool appear);
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
};
