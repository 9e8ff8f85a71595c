/*
 * Builds a button and a stick at the same place with the same face, leaves both hidden, and
 * returns their pictures and objects in the design for the ulti holder. A relay on an object of
 * its own listens to both controls and turns their events into the manager's finger calls. For the
 * stick it also passes the vector to the look input and the turret. When the manager reports the
 * cooldown refreshed, the relay chimes and punches the control on show.
 */
#include "content/Effects/UltiControl.h"

#include "content/Screens/Style.h"
#include "content/Sounds/UltiVoices.h"
#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {
namespace {

constexpr float FaceSize = 128.0f;
// Used by both controls, so whichever is shown sits in the same spot.
constexpr Vector2 Place{-380.0f, -150.0f};

/// Passes the control's touches to the ulti holder; the stick also aims the turret and feeds
/// the aim vector that placed ultis read.
class UltiControlRelay final : public Component {
 public:
  // Takes handles rather than pointers; each is resolved where it is needed and checked for null.
  UltiControlRelay(Handle<SceneObject> robot, Handle<OnScreenButton> button, Handle<OnScreenStick> stick)
      : _robot(robot), _button(button), _stick(stick) {}

 protected:
  // Each part is optional: a robot without a manager, inputs or turret controller leaves that
  // pointer null, and the later calls skip it. The chime is looked up on the relay's own object,
  // which is why Build adds the AudioSource before this component.
  void Awake() override {
    if (SceneObject* robot = _robot.Get()) {
      _manager = robot->Get<UltiManager>();
      _inputs = robot->Get<DriveKit::DriveKitInputs>();
      _aim = robot->Get<CharacterUpperBodyController>();
    }
    _chime = Get<AudioSource>();
    if (OnScreenButton* button = _button.Get()) {
      Listen(button->Pressed, [this] { Down(); });
      Listen(button->Released, [this] { Up(); });
      Listen(button->Cancelled, [this] { Cancel(); });
    }
    if (OnScreenStick* stick = _stick.Get()) {
      Listen(stick->Pressed, [this] { Down(); });
      Listen(stick->ValueChanged, [this](Vector2 value) { Drag(value); });
      // The flag that comes with the release is dropped: every release counts as finger up, and
      // only Cancelled takes the other way.
      Listen(stick->Released, [this](bool) { Up(); });
      Listen(stick->Cancelled, [this] { Cancel(); });
    }
    if (_manager) _manager->_onUltiCooldownRefresh.Add(*this, &UltiControlRelay::Ready);
  }

 protected:
  /// While the stick is pushed the turret turns to it, so the aim point runs where the thumb points.
  void Update() override {
    const OnScreenStick* stick = _stick.Get();
    // A squared length under 1e-6 means a push shorter than 0.001, which gives no direction to
    // turn to.
    if (!stick || !stick->Held() || glm::dot(stick->Value(), stick->Value()) < 1e-6f) return;
    // Drag feeds this too, but only when the value changes; repeating it each frame keeps the aim
    // alive under a thumb that holds still.
    if (_inputs) _inputs->FingerLookInput(stick->Value());
    if (!_aim || !_aim->IsActiveAndEnabled()) return;
    _aim->ApplyUpperBodyRotationInput(stick->Value());
    // Remembers that the stick has turned the turret, so that Release cancels only an aim begun
    // here. A plain tap leaves the turret's aim alone.
    _turning = true;
  }

 private:
  void Down() {
    if (_manager) _manager->OnUltiFingerDown();
  }
  // The vector goes in before the manager hears of the move, so an ulti that reads it during that
  // call gets the new value.
  void Drag(Vector2 value) {
    if (_inputs) _inputs->FingerLookInput(value);
    if (_manager) _manager->OnUltiFingerMove();
  }
  // The manager is told first, while the look input and the turret's aim still stand. With Release
  // first, an ulti that fires on finger up would find the aim already ended.
  void Up() {
    if (_manager) _manager->OnUltiFingerUp();
    Release();
  }
  void Cancel() {
    if (_manager) _manager->OnUltiFingerCancel();
    Release();
  }
  // Ends the aim for both Up and Cancel. Clearing the flag makes a second call leave the turret
  // alone.
  void Release() {
    if (_inputs) _inputs->OnLookFingerUp();
    if (_turning && _aim) _aim->CancelAim();
    _turning = false;
  }
  void Ready() {
    if (_chime) _chime->Play();
    // The casts bring two handle types to one base so that a single loop serves both; a missing
    // control stays null and is skipped, as is the hidden one.
    for (Widget* control : {static_cast<Widget*>(_button.Get()), static_cast<Widget*>(_stick.Get())}) {
      if (!control || !control->Object().ActiveInHierarchy()) continue;
      Tweens::PunchScale(control->GetTransform(), Vector3(0.18f), 0.45f, 6);
    }
  }

  Handle<SceneObject> _robot;
  Handle<OnScreenButton> _button;
  Handle<OnScreenStick> _stick;
  UltiManager* _manager = nullptr;
  DriveKit::DriveKitInputs* _inputs = nullptr;
  CharacterUpperBodyController* _aim = nullptr;
  AudioSource* _chime = nullptr;
  bool _turning = false;
};

Image& Disc(SceneObject& parent, const char* name, Plate look, float size) {
  Image& image = UiBuild::Add<Image>(parent, name, look);
  image.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, {size, size});
  // Lets touches through to the control underneath instead of stopping them at the picture.
  image.Touchable = false;
  return image;
}

// Plain pointers to widgets that live in the scene; Build copies them into the design.
struct Face {
  Image* Back;
  Image* Charge;
  Image* Ready;
  Label* Icon;
};

/// The round face both controls share: a plate, the charge ring, the ready glow and the icon.
Face AddFace(SceneObject& control) {
  // The pieces are made from back to front, so their order here is the order in which they cover
  // each other.
  Face face{};
  Disc(control, "Shadow", Plate{Style::Shadow, FaceSize * 0.5f}, FaceSize + 10.0f)
      .Box()
      .Place({0.0f, 6.0f}, {FaceSize + 10.0f, FaceSize + 10.0f});
  // The ready glow sits behind the plate, so that it lights a rim round it.
  face.Ready = &Disc(control, "Ready", Plate{Style::Yellow.WithAlpha(0.0f), FaceSize * 0.5f + 9.0f}, FaceSize + 18.0f);
  // The glow is 146 wide and the plate 128, so a rim of 9 stays visible all round.
  face.Back = &Disc(control, "Back", Plate{Style::Navy.WithAlpha(0.92f), FaceSize * 0.5f}, FaceSize);
  // At 122 wide the ring starts 3 inside the plate's edge, and its band is 11 thick.
  face.Charge = &Disc(control, "Charge", Plate{Style::Violet}, FaceSize - 6.0f);
  face.Charge->Fill = FillMethod::Radial;
  face.Charge->RingWidth = 11.0f;
  face.Icon = &Style::Text(control, "UltiIcon", "", 58.0f);
  face.Icon->Face = FontFace::Icons;
  face.Icon->Touchable = false;
  return face;
}

}  // namespace

UltiManagerDesign UltiControl::Build(SceneObject& controls, SceneObject& robot) {
  OnScreenButton& button = UiBuild::Add<OnScreenButton>(controls, "UltiControl");
  button.Box().Anchor({1.0f, 1.0f}).Place(Place, {FaceSize + 20.0f, FaceSize + 20.0f});
  OnScreenStick& stick = UiBuild::Add<OnScreenStick>(controls, "UltiControl");
  stick.Mode = StickMode::Fixed;
  stick.Radius = 84.0f;
  stick.DeadZone = 0.15f;
  stick.Ring = Style::Violet.WithAlpha(0.35f);
  stick.Rim = Style::Violet.WithAlpha(0.8f);
  stick.Knob = Color::Hex(0xF3E6FF, 0.95f);
  stick.KnobScale = 0.8f;
  stick.IdleAlpha = 1.0f;
  stick.Box().Anchor({1.0f, 1.0f}).Place(Place, {FaceSize + 20.0f, FaceSize + 20.0f});
  const Face buttonFace = AddFace(button.Object());
  const Face stickFace = AddFace(stick.Object());
  // Hidden once the faces are in place; the holder shows the one it needs through the two objects
  // in the design.
  button.Object().SetActive(false);
  stick.Object().SetActive(false);
  UltiManagerDesign design;
  design._ultiButtonImage = buttonFace.Charge;
  design._ultiJoystickImage = stickFace.Charge;
  design._ultiButtonImageBack = buttonFace.Back;
  design._ultiJoystickImageBack = stickFace.Back;
  design._ultiButtonReadyIndicatorImage = buttonFace.Ready;
  design._ultiJoystickReadyIndicatorImage = stickFace.Ready;
  design._ultiButton = &button.Object();
  design._ultiJoystick = &stick.Object();
  // The same order as the pairs above, button first and then stick.
  design._iconLabels = {buttonFace.Icon, stickFace.Icon};
  design._icons = Icons();
  // A separate object, since a relay on either control would be switched off along with it.
  SceneObject& relay = controls.GetWorld().Create("UltiRelay", &controls.GetTransform());
  relay.Add<AudioSource>({._volume = 0.6f, ._playOnAwake = false}).SetClip(UltiVoices::UltiReadyClip());
  relay.Add<UltiControlRelay>(&robot, &button, &stick);
  return design;
}

// The position in the list is the weapon kind, so a new icon put in the middle would shift all the
// later ones.
std::vector<std::string> UltiControl::Icons() {
  // By weapon kind: the turret's tower, the cannon's meteor, the bat's spin, the bomb's
  // trefoil, the glove's flame and the tesla's bolt.
  return {"\uF11A", "\uF629", "\uF467", "\uF43C", "\uF238", "\uF593"};
}

}  // namespace Gearvolt
