// The mod adds a class Laser that implements the game's IItem; the release
// adds a method Cost to IItem (and to its own items). Carried with
// --carry-new, Laser lacks Cost: the program would die when the runtime lays
// Laser out, and the check names it.
using System;

public interface IItem {
    string Name();
}

public class Sword : IItem {
    public string Name() { return "sword"; }
}

public class Program {
    public static void Main() {
        IItem[] items = { new Sword() };
        foreach (IItem item in items) Console.WriteLine(item.Name());
    }
}
