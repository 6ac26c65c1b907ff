// The mod moves the weapon Bow from 1 to 2 and adds a title line; the release
// adds the weapon Axe = 2. The mod's Bow, applied over the release's, would be
// the release's Axe to the game: it is named in the log and not applied, and
// the title is.
using System;
using System.Collections.Generic;

public enum Wpn
{
    Sword = 0,
    Bow = 2,
}

public class Armory
{
    public static void Main()
    {
        Console.WriteLine("Armory (bow mod)");
        var names = new List<string>();
        foreach (Wpn weapon in Enum.GetValues(Wpn.Sword.GetType()))
        {
            names.Add(weapon + "=" + (int)weapon);
        }
        Console.WriteLine(string.Join(", ", names));
    }
}
