// The mod reads the score from XML and sums it with LINQ: the compiler lists
// the new references to System.Xml before mscorlib, System.Core after it.
// Both must be carried, or the assembler makes up a reference of version
// 0.0.0.0 and the game dies at start.
using System;
using System.Linq;
using System.Xml;

public class Game
{
    public static int Score()
    {
        var doc = new XmlDocument();
        doc.LoadXml("<score value='3'/>");
        return new[] { 1, int.Parse(doc.DocumentElement.GetAttribute("value")) }.Sum();
    }

    public static void Main()
    {
        Console.WriteLine("score " + Score());
    }
}
