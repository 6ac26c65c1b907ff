// A release with a class attribute on OldSave and none on Hero and Shop.
using System;
using System.Diagnostics;
using System.Reflection;

[Note("legacy")]
public class OldSave { public int Slot = 1; }

public class Hero { public int Health = 10; }

public class Shop { public int Stock = 3; }

public class Note : Attribute
{
    readonly string text;
    public Note(string text) { this.text = text; }
    public string Text { get { return text; } }
}

public class Game
{
    // By reflection and by name alone: the disassembler drops the class and
    // valuetype keywords before the library's types (after isinst, in
    // typeof's handle), which would make the listing another program.
    static void Show(string name, object[] attributes, string kind, string property)
    {
        foreach (object attribute in attributes)
        {
            if (attribute.GetType().Name != kind) continue;
            Console.WriteLine("{0}: {1}({2})", name, kind, attribute.GetType().GetProperty(property).GetValue(attribute, null));
        }
    }

    public static void Main()
    {
        object[] oldSave = new OldSave().GetType().GetCustomAttributes(false);
        object[] hero = new Hero().GetType().GetCustomAttributes(false);
        object[] shop = new Shop().GetType().GetCustomAttributes(false);
        Show("OldSave", oldSave, "Note", "Text");
        Show("OldSave", oldSave, "ObsoleteAttribute", "Message");
        Show("Hero", hero, "DebuggerDisplayAttribute", "Value");
        Show("Shop", shop, "Note", "Text");
        Show("Shop", shop, "DebuggerDisplayAttribute", "Value");
        Show("assembly", new Game().GetType().Assembly.GetCustomAttributes(false), "AssemblyTitleAttribute", "Title");
        Console.WriteLine(Banner());
    }

    static string Banner() { return "release 1"; }
}
