/*
 * Checks the content loader from XML text to live objects: templates with styles, includes,
 * overrides and references, scene files, and the errors for broken content. The tests write files,
 * load them and compare the object tree, the order of names in `woken` and the text of a
 * ContentError. The loader keeps templates by path, so a test that rewrites a file calls clear()
 * before it expects the new text. Scenes go through the engine instead, which builds them in the
 * next frame and logs a failure.
 */
#include "platform/scene/Clone.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/platform/scene/ContentFixture.h"
#include "tests/support/LogCapture.h"

#include <limits>

using namespace platform;
using namespace content_test;

namespace {

using ContentLoading = ContentFixture;

// PriceButton is a TestButton style based on a TestImage style. A button that uses it gets its
// sprite and colour from Frame and its size and sound from PriceButton.
const char* uiStyles = R"(<styles>
  <style name="Frame" class="TestImage" sprite="ui/frame" color="#102030"/>
  <style name="PriceButton" class="TestButton" base="Frame" size="120,40" clickSound="click"/>
</styles>
)";

// The shop template replaces this position and label through its include, while the scene test
// uses the button as it stands here.
const char* closeButton = R"(<template styles="UI">
  <object name="Close" position="400,300">
    <TestButton style="PriceButton" label="common.close"/>
  </object>
</template>
)";

// References are paths from the component's own object: "Rows/Row2" goes down, "." is the object
// itself and a leading "/" starts at the root. A part after "#" names a handler and semicolons
// separate list entries. Several of them point to objects that come later in the text, so they can
// be resolved only once the tree is built.
const char* shop = R"(<template styles="UI">
  <style name="Row" class="TestImage" sprite="ui/row"/>
  <object name="Shop" layer="5" tag="Panel">
    <TestPanel title="Shop" count="3" speed="1.5" closeButton="CloseShop:" target="Rows/Row2"
               rows="Rows/Row1;Rows/Row2" onClose="Rows/Row1#ping;.#close"/>
    <TestImage style="Frame" size="800,600"/>
    <include template="Common/CloseButton" name="CloseShop" position="10,20">
      <TestButton onClick="/#close" label="shop.close"/>
    </include>
    <object name="Rows" position="0,-100">
      <object name="Row1"><TestImage style="Row"/></object>
      <object name="Row2" active="false" rotation="90" scale="2"><TestImage style="Row"/></object>
    </object>
  </object>
</template>
)";

} // namespace

TEST_F(ContentLoading, TemplateIsCompleteBeforeItsCreateHooksRun) {
    write("styles/UI.xml", uiStyles);
    write("templates/Common/CloseButton.xml", closeButton);
    write("templates/NEWUI/Shop.xml", shop);
    auto& host = SceneObject::create("host");

    int checks = 0;
    // Runs inside instantiate(), at the panel's awake hook, so these checks see the tree before
    // the code after the call can touch it.
    TestPanel::whenAwake = [&](TestPanel& panel) {
        ++checks;
        SceneObject& root = panel.object();
        EXPECT_EQ(root.name(), "Shop");
        EXPECT_EQ(root.layer(), 5);
        EXPECT_EQ(root.tag(), "Panel");
        EXPECT_EQ(panel.title, "Shop");
        EXPECT_EQ(panel.count, 3);
        EXPECT_EQ(panel.speed, 1.5f);
        ASSERT_TRUE(panel.closeButton) << "a reference to a sibling that comes later in the file";
        EXPECT_EQ(&panel.closeButton->object(), root.findChild("CloseShop"));
        EXPECT_EQ(panel.target.get(), root.findChild("Rows/Row2"));
        // Stops here on a wrong size, because the next check indexes into the list.
        ASSERT_EQ(panel.rows.size(), 2u);
        EXPECT_EQ(panel.rows[0].get(), root.findChild("Rows/Row1"));

        // The included button: its own file's style chain, then the include's overrides.
        const TestButton& button = *panel.closeButton;
        EXPECT_EQ(button.sprite.name, "ui/frame");
        EXPECT_EQ(button.color, Color::rgb(0x102030));
        EXPECT_EQ(button.size, (Vec2{120, 40}));
        EXPECT_EQ(button.clickSound.name, "click");
        // The include wins over the included file, which has "common.close" as label and 400,300
        // as position.
        EXPECT_EQ(button.label.name, "shop.close");
        EXPECT_EQ(button.object().localPosition(), (Vec2{10, 20}));
        EXPECT_EQ(root.get<TestImage>()->size, (Vec2{800, 600})) << "own attributes after the style's";
        EXPECT_EQ(root.findChild("Rows/Row2")->localScale(), (Vec2{2, 2}));
        EXPECT_EQ(root.findChild("Rows/Row1")->get<TestImage>()->sprite.name, "ui/row");
        EXPECT_EQ(panel.onClose.size(), 2u);
        EXPECT_EQ(button.onClick.size(), 1u);
        // The panel's own name is not in the list yet either, so it is added after this callback.
        EXPECT_TRUE(woken.empty()) << "the panel on the root wakes first";
    };
    SceneObject& shopObject = loader->instantiate("NEWUI/Shop", &host);
    EXPECT_EQ(checks, 1);
    // "Shop" appears twice because the root carries a TestPanel and a TestImage. Row2 is inactive
    // and missing.
    EXPECT_EQ(woken, (std::vector<std::string>{"Shop", "Shop", "CloseShop", "Row1"})) << "tree order, active only";
    // Further instances would run the callback again, and its check for an empty `woken` list
    // would no longer hold.
    TestPanel::whenAwake = {};

    auto& panel = *shopObject.get<TestPanel>();
    panel.onClose.invoke();
    panel.closeButton->onClick.invoke();
    // One close comes from the panel's own event through ".#close", the other from the included
    // button through "/#close", which finds the root of the outer template.
    EXPECT_EQ(panel.closed, 2);
    EXPECT_EQ(shopObject.findChild("Rows/Row1")->get<TestImage>()->pings, 1);

    // Cached by path: a second copy is independent of the first and sees no change to the file.
    write("templates/NEWUI/Shop.xml", "<template><object name=\"Changed\"/></template>");
    SceneObject& second = loader->instantiate("NEWUI/Shop", &host);
    EXPECT_EQ(second.name(), "Shop");
    // The second panel refers to its own button, not to the one in the first copy.
    EXPECT_EQ(second.get<TestPanel>()->closeButton->object().parent(), &second);
    // Drops the kept templates, so the next call reads the rewritten file.
    loader->clear();
    EXPECT_EQ(loader->instantiate("NEWUI/Shop", &host).name(), "Changed");
}

TEST_F(ContentLoading, InactiveTemplateStaysInactiveAndCanBeSearched) {
    write("templates/NEWUI/Dialog.xml", R"(<template>
  <object name="Dialog" active="false">
    <TestPanel closeButton="Body/Ok:TestButton"/>
    <object name="Body">
      <object name="Ok"><TestImage/><TestButton/></object>
    </object>
  </object>
</template>
)");
    // Includes the same dialog twice: once unchanged, keeping its name and inactive flag, and once
    // renamed, activated and with an override on an object two levels down.
    write("templates/NEWUI/Wrapper.xml", R"(<template>
  <object name="Wrapper">
    <include template="NEWUI/Dialog"/>
    <include template="NEWUI/Dialog" name="Shown" active="true">
      <override path="Body/Ok" active="false" position="5,5"/>
    </include>
  </object>
</template>
)");
    SceneObject& dialog = loader->instantiate("NEWUI/Dialog");
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(woken.empty());
    SceneObject* ok = dialog.findChild("Body/Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(dialog.getInChildren<TestButton>(true), ok->get<TestButton>());
    // Without the argument the search passes over inactive objects, and the whole dialog is
    // inactive.
    EXPECT_EQ(dialog.getInChildren<TestButton>(), nullptr);
    EXPECT_EQ(dialog.get<TestPanel>()->closeButton.get(), ok->get<TestButton>()) << "\":TestButton\" picks the class";

    SceneObject& copy = clone(dialog);
    EXPECT_EQ(copy.name(), "Dialog(Clone)");
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(woken.empty());
    dialog.setActive(true);
    // "Ok" is listed twice, for its image and its button. The clone stays inactive and adds
    // nothing.
    EXPECT_EQ(woken, (std::vector<std::string>{"Dialog", "Ok", "Ok"}));

    woken.clear();
    SceneObject& wrapper = loader->instantiate("NEWUI/Wrapper");
    EXPECT_FALSE(wrapper.findChild("Dialog")->activeSelf());
    EXPECT_TRUE(wrapper.findChild("Shown")->activeSelf());
    EXPECT_FALSE(wrapper.findChild("Shown/Body/Ok")->activeSelf());
    EXPECT_EQ(wrapper.findChild("Shown/Body/Ok")->localPosition(), (Vec2{5, 5}));
    // The first dialog is inactive and the override switches off "Ok" in the second, which leaves
    // only the panel on "Shown".
    EXPECT_EQ(woken, (std::vector<std::string>{"Shown"}));
}

namespace {

// One faulty template with the error it must cause. `where` is the file and line the message
// starts with, and `says` is a piece of text found somewhere in it.
struct BrokenCase {
    const char* what;
    const char* file;
    // Placed inside a template element before loading; null if the file has already been written,
    // as for "Loop".
    const char* text;
    const char* where;
    const char* says;
};

} // namespace

TEST_F(ContentLoading, ErrorsNameFileAndLine) {
    // The other cases load this style sheet too but expect their own errors, so the bad count may
    // be reported only when the style is used.
    write("styles/UI.xml", "<styles>\n  <style name=\"Counted\" class=\"TestPanel\" count=\"many\"/>\n</styles>\n");
    write("templates/Common/BrokenPart.xml",
          "<template>\n  <object name=\"Part\">\n    <TestPanel speed=\"fast\"/>\n  </object>\n</template>\n");
    write("templates/Loop.xml", "<template>\n  <include template=\"Loop\"/>\n</template>\n");
    const BrokenCase cases[] = {
        {"unknown class", "Broken", "<object>\n  <NoSuchClass/>\n</object>", "templates/Broken.xml:3",
         "unknown class \"NoSuchClass\""},
        {"unknown field, on the attribute's own line", "Broken",
         "<object>\n  <TestImage\n     colour=\"#fff\"/>\n</object>", "templates/Broken.xml:4",
         "unknown field \"colour\" of class TestImage"},
        {"bad number", "Broken", "<object>\n  <TestPanel count=\"three\"/>\n</object>", "templates/Broken.xml:3",
         "not a number"},
        {"bad vector", "Broken", "<object position=\"1\"/>", "templates/Broken.xml:2", "expected 2 numbers"},
        {"unknown handler", "Broken", "<object>\n  <TestPanel onClose=\".#explode\"/>\n</object>",
         "templates/Broken.xml:3", "no handler \"explode\""},
        {"unknown style", "Broken", "<object>\n\n  <TestImage style=\"Nope\"/>\n</object>", "templates/Broken.xml:4",
         "unknown style \"Nope\""},
        {"style for another class", "Broken", "<object>\n  <TestPanel style=\"Row\"/>\n</object>",
         "templates/Broken.xml:3", "is for class TestImage"},
        {"bad value in a style names the style", "Broken", "<object>\n  <TestPanel style=\"Counted\"/>\n</object>",
         "styles/UI.xml:2", "not a number"},
        {"missing include", "Broken", "<object>\n  <include template=\"Nope/Missing\"/>\n</object>",
         "templates/Broken.xml:3", "no template \"Nope/Missing\""},
        {"fault inside an included file", "Broken", "<object>\n  <include template=\"Common/BrokenPart\"/>\n</object>",
         "templates/Common/BrokenPart.xml:3", "not a number"},
        {"include of itself", "Loop", nullptr, "templates/Loop.xml:2", "includes itself"},
        {"bad reference path", "Broken",
         "<object>\n  <TestPanel target=\"Rows/Nowhere\"/>\n  <object name=\"Rows\"/>\n</object>",
         "templates/Broken.xml:3", "no object at path \"Rows/Nowhere\""},
        {"reference to a missing component", "Broken", "<object>\n  <TestPanel closeButton=\".\"/>\n</object>",
         "templates/Broken.xml:3", "no component of the field's class"},
        {"unknown sprite", "Broken", "<object>\n  <TestImage sprite=\"other/x\"/>\n</object>", "templates/Broken.xml:3",
         "unknown sprite \"other/x\""},
        {"unknown text key", "Broken", "<object>\n  <TestButton label=\"nope\"/>\n</object>", "templates/Broken.xml:3",
         "unknown text key \"nope\""},
        {"unknown sound", "Broken", "<object>\n  <TestButton clickSound=\"boom\"/>\n</object>",
         "templates/Broken.xml:3", "unknown sound \"boom\""},
        {"unknown object attribute", "Broken", "<object nmae=\"x\"/>", "templates/Broken.xml:2", "unknown attribute"},
        {"not well-formed", "Broken", "<object>\n  <TestImage>\n</object>", "templates/Broken.xml:4",
         "not well-formed"},
    };
    auto& host = SceneObject::create("host");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The Row style follows the text, so it shifts no line numbers, and a case can use a style
        // that is declared after its use.
        if (c.text)
            write("templates/Broken.xml", "<template styles=\"UI\">\n" + std::string(c.text) +
                                              "\n<style name=\"Row\" class=\"TestImage\"/>\n</template>\n");
        // The cases share one file name, so without this a template kept from an earlier case
        // could be used again.
        loader->clear();
        try {
            loader->instantiate(c.file, &host);
            // Reached only if nothing was thrown; the loop then goes on with the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            const std::string text = e.what();
            // rfind() with position 0 can match only at the start, so this checks that the message
            // begins with the place.
            EXPECT_EQ(text.rfind(c.where, 0), 0u) << text;
            EXPECT_NE(text.find(c.says), std::string::npos) << text;
        }
        // The host is shared by all cases, so an object left by one failure would also show in the
        // cases after it.
        EXPECT_EQ(host.childCount(), 0u) << "nothing is left behind";
        EXPECT_TRUE(woken.empty()) << "no hook ran";
    }
}

TEST_F(ContentLoading, SceneFilesLoadThroughTheEngineAtTheNextFrame) {
    write("templates/Common/CloseButton.xml", closeButton);
    write("styles/UI.xml", uiStyles);
    // "Menu" and "Broken" are found by their names under scenes/, while "Extra" names a file in a
    // subfolder.
    write("scenes/scenes.xml", R"(<scenes>
  <scene index="1" name="Menu"/>
  <scene index="2" name="Extra" file="Sub/Extra"/>
  <scene index="3" name="Broken"/>
</scenes>
)");
    // The controller stands before the canvas it refers to. In a scene a path with a leading "/"
    // starts among the root objects.
    write("scenes/Menu.xml", R"(<scene>
  <object name="Controller">
    <TestPanel target="/Canvas/Close" onClose="/Canvas/Close#ping"/>
  </object>
  <object name="Canvas">
    <include template="Common/CloseButton"/>
  </object>
</scene>
)");
    write("scenes/Sub/Extra.xml", "<scene>\n  <object name=\"Added\"><TestImage/></object>\n</scene>\n");
    write("scenes/Broken.xml",
          "<scene>\n  <object name=\"Half\"/>\n  <object>\n    <Nothing/>\n  </object>\n</scene>\n");
    loader->registerScenes(engine);

    TestPanel::whenAwake = [](TestPanel& panel) {
        ASSERT_TRUE(panel.target) << "a reference to a later root of the scene";
        EXPECT_EQ(panel.target->name(), "Close");
    };
    // Only requests the scene: the controller does not exist until frame() has run.
    engine.loadScene(1);
    EXPECT_EQ(engine.findObject("Controller"), nullptr);
    frame();
    SceneObject* controller = engine.findObject("Controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    EXPECT_EQ(woken, (std::vector<std::string>{"Controller", "Close"}));
    controller->get<TestPanel>()->onClose.invoke();
    // The scene's button is found as a TestImage, the class it derives from, which is where
    // `pings` is counted.
    EXPECT_EQ(engine.findObject("Close")->get<TestImage>()->pings, 1);

    engine.loadScene(2, SceneLoadMode::Additive);
    frame();
    // Adding a scene leaves the first one active and its objects in place.
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    ASSERT_NE(engine.findObject("Added"), nullptr);
    EXPECT_EQ(engine.findObject("Added")->scene().name(), "Extra") << "an additive scene's objects are its own";

    // Set up before the frame that builds the scene, because the error arrives as a log message in
    // frame() and not as an exception from loadScene().
    testing_support::ExpectLog expect("scenes/Broken.xml:4: unknown class \"Nothing\"");
    engine.loadScene(3);
    frame();
    EXPECT_EQ(expect.count(), 1);
    // "Half" precedes the faulty object in the file, so its absence shows that roots already read
    // are dropped as well.
    EXPECT_EQ(engine.findObject("Half"), nullptr) << "a scene that fails to build is left empty";
}

TEST_F(ContentLoading, NumbersOutOfRangeAndDeepNestingNameFileAndLine) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<object>\n";
    for (int i = 0; i < 100'000; ++i) deep += "</object>";
    // The values lie just or far outside their fields' ranges. 4941967263 exceeds even 32 unsigned
    // bits, whose largest value is 4294967295; -2147483649 is one below the smallest int; 1e39 is
    // above the largest float, about 3.4e38. A mask must not be negative, and "nan" counts as out
    // of range for an integer.
    const std::pair<std::string, std::string> cases[] = {
        {"<object>\n  <TestPanel count=\"4941967263\"/>\n</object>", "templates/Broken.xml:3"},
        {"<object>\n  <TestPanel count=\"-2147483649\"/>\n</object>", "templates/Broken.xml:3"},
        {"<object>\n  <TestPanel count=\"1e300\"/>\n</object>", "templates/Broken.xml:3"},
        {"<object>\n  <TestPanel count=\"nan\"/>\n</object>", "templates/Broken.xml:3"},
        {"<object>\n  <TestPanel\n     speed=\"1e300\"/>\n</object>", "templates/Broken.xml:4"},
        {"<object>\n  <Camera cullingMask=\"4941967263\"/>\n</object>", "templates/Broken.xml:3"},
        {"<object>\n  <Camera cullingMask=\"-1\"/>\n</object>", "templates/Broken.xml:3"},
        {"<object position=\"1, 1e39\"/>", "templates/Broken.xml:2"},
        {"<object scale=\"-1e39\"/>", "templates/Broken.xml:2"},
        {deep, "templates/Broken.xml:102"},
    };
    auto& host = SceneObject::create("host");
    for (const auto& [text, where] : cases) {
        // The deep text has 1.8 million characters, so only its beginning goes into the trace.
        SCOPED_TRACE(text.substr(0, 60));
        write("templates/Broken.xml", "<template>\n" + text + "\n</template>\n");
        loader->clear();
        try {
            loader->instantiate("Broken", &host);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(where + ": ", 0), 0u) << message;
            // The table mixes number faults with one nesting fault, so either wording will do.
            const bool named = message.find("number out of range") != std::string::npos ||
                               message.find("nest more than") != std::string::npos;
            EXPECT_TRUE(named) << message;
        }
        EXPECT_EQ(host.childCount(), 0u);
    }

    // The ends of each range still read, an integer field truncates, and content nests as deep as it needs.
    std::string nested;
    // With the object around them these make 91 levels, fewer than the depth at which the deep
    // case fails.
    for (int i = 0; i < 90; ++i) nested += "<object name=\"n" + std::to_string(i) + "\">\n";
    for (int i = 0; i < 90; ++i) nested += "</object>";
    write("templates/Fine.xml", "<template>\n<object>\n  <TestPanel count=\"-2147483648\" speed=\"3e38\"/>\n"
                                "  <object name=\"top\"><TestPanel count=\"2147483647\"/></object>\n"
                                "  <object name=\"cut\"><TestPanel count=\"-2.9\"/></object>\n" +
                                    nested + "\n</object>\n</template>\n");
    SceneObject& fine = loader->instantiate("Fine", &host);
    EXPECT_EQ(fine.get<TestPanel>()->count, std::numeric_limits<int>::min());
    // 3e38 is still below the largest float.
    EXPECT_EQ(fine.get<TestPanel>()->speed, 3e38f);
    EXPECT_EQ(fine.findChild("top")->get<TestPanel>()->count, std::numeric_limits<int>::max());
    // Truncation goes towards zero: -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(fine.findChild("cut")->get<TestPanel>()->count, -2);
}
