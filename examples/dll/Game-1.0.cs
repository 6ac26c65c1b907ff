// Release 1.0 of a tiny game, built as a library (Game.dll) that Launcher.exe
// runs: the release that the mod was made against.
using System;
using System.Collections.Generic;

public enum Slot { Hand, Belt, Pack }

public class Inventory
{
    private Dictionary<string, Slot> items = new Dictionary<string, Slot>();

    public void Add(string item, Slot slot)
    {
        items[item] = slot;
    }

    public int Weight(string item)
    {
        return item.Length;
    }

    public List<string> InSlot(Slot slot)
    {
        List<string> found = new List<string>();
        foreach (KeyValuePair<string, Slot> entry in items)
            if (entry.Value == slot) found.Add(entry.Key);
        found.Sort();
        return found;
    }
}

public static class Game
{
    public static void Run()
    {
        Console.WriteLine("Game 1.0 (" + typeof(Inventory).Name + ")");
        Inventory inventory = new Inventory();
        inventory.Add("sword", Slot.Hand);
        inventory.Add("rope", Slot.Pack);
        inventory.Add("torch", Slot.Pack);
        Console.WriteLine("pack: " + string.Join(", ", inventory.InSlot(Slot.Pack).ToArray()));
        Console.WriteLine("sword weighs " + inventory.Weight("sword"));
    }
}
